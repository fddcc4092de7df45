/*
 * Links one screen at a time to the ads manager's rewarded video callback. show records the owner,
 * stores a guarded callback and tries the networks; completion or forget releases the ownership. A
 * newer show replaces the owner, so a forget from an older screen leaves the newer callback in
 * place.
 */
#include "game/hud/RewardedVideo.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "game/data/GameController.h"
#include "game/hud/NamedCalls.h"
#include "game/hud/ScreenAds.h"

namespace {

// Whose callback the ads manager holds; empty once it ran or was cleared.
engine::Ref<engine::Component>& owner() {
    static engine::Ref<engine::Component> pendingOwner;
    return pendingOwner;
}

// The ads manager outlives scenes, the screens do not.
std::function<void(int)> guarded(engine::Component* screen, std::function<void(int)> fn) {
    engine::Ref<engine::Component> ref(screen);
    return [ref, fn = std::move(fn)](int type) {
        // Released before fn runs, so a video that fn itself starts keeps its new owner.
        if (owner().sameTarget(ref)) owner().reset();
        if (!ref) return;
        engine::Engine::guarded("RewardedVideo", ref.get(), [&] { fn(type); });
    };
}

}  // namespace

ScreenAds* RewardedVideo::ads() {
    // Gives null for an empty slot and also for an object that is not a ScreenAds.
    return dynamic_cast<ScreenAds*>(NamedCalls::slot(GameController::Instance()->adsManager));
}

bool RewardedVideo::show(engine::Component* screen, std::function<void(int)> onCompleted,
                         std::initializer_list<int> networks) {
    ScreenAds* a = ads();
    if (!a) return false;
    owner() = screen;
    a->setRewardedVideoCB(guarded(screen, std::move(onCompleted)));
    for (int network : networks) {
        if (a->ShowRewardedVideo(network)) return true;
    }
    forget(screen);
    return false;
}

void RewardedVideo::forget(engine::Component* screen) {
    if (!pending(screen)) return;
    owner().reset();
    if (ScreenAds* a = ads()) a->setRewardedVideoCB(nullptr);
}

bool RewardedVideo::pending(engine::Component* screen) {
    // A null screen never counts as the owner, even while no callback is pending.
    return screen && owner().sameTarget(engine::Ref<engine::Component>(screen));
}

bool RewardedVideo::interstitial(const std::string& screenName) {
    return NamedCalls::toSlot(GameController::Instance()->adsManager, "showInterstitial",
                              screenName);
}

// Looks only at whether the slot is filled, so it can be true where ads() gives null.
bool RewardedVideo::hasAdsManager() {
    return NamedCalls::slot(GameController::Instance()->adsManager) != nullptr;
}
