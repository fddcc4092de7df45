#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/platform/AdTypes.h"

// The glue of ad network 2: it owns that network's banner, interstitial and shared rewarded
// video, and passes a rewarded video on to the ads manager.
class AdMobHandler : public engine::Behaviour {
public:
    static constexpr int kNetwork = 2;

    bool isTestAds = true;
    std::string admobId = "app-id-network2";
    std::string bannerId = "banner-network2";
    std::string interstitialId = "interstitial-network2";
    std::string rewardedId = "rewarded-network2";

    // The network's published test ids, used while isTestAds is on.
    static constexpr const char* kTestAppId = "test-app-network2";
    static constexpr const char* kTestBannerId = "test-banner-network2";
    static constexpr const char* kTestInterstitialId = "test-interstitial-network2";
    static constexpr const char* kTestRewardedId = "test-rewarded-network2";

    // Whether each ad object was made (false until requested).
    bool rewardBasedVideo = false;
    bool interstitial = false;
    bool bannerView = false;

    static void bind(engine::ClassInfo<AdMobHandler>& c);

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    bool HasInterstitial();
    void ShowRewardBasedVideo();
    bool isRewardAdAvailable();
    void RequestInterstitial();
    void RequestBanner();
    void RequestRewardBasedVideo();

    // Scheduled by name: 1.5 s after the first run, then 1.5 s after that.
    void StartWithdelay();
    void InitializeAds();

    // The shared rewarded video's events.
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad();
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(std::string type, int amount);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

protected:
    void start() override;
    void onDestroy() override;

private:
    void onLoaded(engine::AdKind kind);
    void onFailedToLoad(engine::AdKind kind);
    void onOpened(engine::AdKind kind);
    void onFinished(engine::AdKind kind, engine::AdResult result);
    void onClosed(engine::AdKind kind);
    bool subscribed_ = false;
};
