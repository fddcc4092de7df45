#pragma once
#include <functional>

// What the stage's screens ask of the ads manager for rewarded videos. The ads manager
// implements it; the screens reach it through GameController's adsManager slot (RewardedVideo
// does that for them). Interstitials are asked for by the message "showInterstitial".
class ScreenAds {
public:
    virtual ~ScreenAds() = default;

    // Starts a rewarded video on one network; true when one started.
    virtual bool ShowRewardedVideo(int network) = 0;
    // The pending rewarded-video callback, called with 1 when the video completes; an empty
    // function clears it.
    virtual void setRewardedVideoCB(std::function<void(int)> callback) = 0;
};
