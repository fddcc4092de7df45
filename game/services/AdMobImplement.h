#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/platform/AdTypes.h"

// A second glue of ad network 2 for scenes that carry it: its own banner and interstitial, and
// a rewarded video that calls the pending rewarded-video callback with 2.
class AdMobImplement : public engine::Behaviour {
public:
    std::string interstitialId = "interstitial-network2-single";
    std::string bannerId = "banner-network2-single";
    std::string rewardedId = "rewarded-network2-single";

    static void bind(engine::ClassInfo<AdMobImplement>& c);

    // Scheduled by name.
    void InitBannerForSingleObj();
    void LoadRewarded();

    void HandleRewardBasedVideoRewarded(std::string type, int amount);

protected:
    void start() override;
    void onDestroy() override;

private:
    void onFinished(engine::AdKind kind, engine::AdResult result);
    bool subscribed_ = false;
};
