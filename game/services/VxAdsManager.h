#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/platform/AdTypes.h"
#include "game/hud/ScreenAds.h"

class AdMobHandler;

// The one door to the three ad networks: interstitials at named screen transitions (at most
// one per 25 s of game clock), rewarded videos that call back the screen that asked, and the
// top banner of network 2 through its handler. Long-lived: one per run, in
// GameController.adsManager.
class VxAdsManager : public engine::Behaviour, public ScreenAds {
public:
    using videoCallBack = std::function<void(int)>;

    static inline bool isCreated = false;
    static constexpr float kInterstitialGap = 25.f;
    static constexpr const char* kNetwork3Location = "Default";

    videoCallBack rewardedVideoCB;
    float LastWatchTime = 0;
    engine::Ref<AdMobHandler> googleAdHandler;
    std::string gameId = "1234567";  // network 1's game id (a setting)

    static void bind(engine::ClassInfo<VxAdsManager>& c);

    void showInterstitial(std::string screenName);
    bool ShowRewardedVideo(int type) override;
    void setRewardedVideoCB(std::function<void(int)> callback) override;
    void ShowBanner(std::string bannerName);
    void HideBanner(std::string bannerName);

    // Network 1's show result, network 2's reward (from the handler), network 3's completion.
    void HandleShowResult(engine::AdResult result);
    void AdmobRewardedCallBack();
    void didCompleteRewardedVideo(std::string location, int reward);

    // Scheduled by name 1 s after the manager first runs.
    void InitializeOtherAds();

    // The network an interstitial placement asks for: 0 or 1 a show, 2 or -1 none.
    static int placementChoice(const std::string& screenName);

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void completeRewardedVideo();
    bool showAnyInterstitial();
    void onNetwork3Finished(engine::AdKind kind, engine::AdResult result);
    bool primary_ = false;
    int network3Token_ = 0;
};
