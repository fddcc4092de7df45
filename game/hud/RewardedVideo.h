#pragma once
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/Component.h"

class ScreenAds;

// The screens' side of rewarded videos and interstitials. A screen's callback is stored before
// any network is asked (a network may complete inside the show call), it is dropped once the
// screen is gone, and it is cleared again when no network starts or the screen closes.
class RewardedVideo {
public:
    // The ads manager in its slot, when there is one.
    static ScreenAds* ads();
    // Asks the networks in order until one starts; false when none does (or there are no ads).
    static bool show(engine::Component* owner, std::function<void(int)> onCompleted,
                     std::initializer_list<int> networks);
    // Clears the pending callback when `owner` stored it (a closing or destroyed screen).
    static void forget(engine::Component* owner);
    // Whether `owner`'s callback is the pending one.
    static bool pending(engine::Component* owner);
    // The message "showInterstitial" to the ads manager; false when there is none.
    static bool interstitial(const std::string& screenName);
    static bool hasAdsManager();
};
