/*
 * Loads and shows ads with its own ids on the same network kit that AdMobHandler uses. The
 * interstitial is requested at once, the finished event is subscribed after 1 second, and the
 * banner and rewarded video follow at 1.5 seconds. A finished rewarded video then runs the
 * callback waiting in the ads manager, at most once. It does not initialize the network itself.
 */
#include "game/services/AdMobImplement.h"

#include "engine/core/Log.h"
#include "engine/platform/AdKits.h"
#include "game/data/GameController.h"
#include "game/services/AdMobHandler.h"
#include "game/services/VxAdsManager.h"

using engine::AdKind;
using engine::AdResult;

namespace {
engine::AdKit& kit() {
    return engine::AdKits::network(AdMobHandler::kNetwork);
}
}  // namespace

void AdMobImplement::bind(engine::ClassInfo<AdMobImplement>& c) {
    c.field("interstitialId", &AdMobImplement::interstitialId)
        .field("bannerId", &AdMobImplement::bannerId)
        .field("rewardedId", &AdMobImplement::rewardedId)
        .method("InitBannerForSingleObj", &AdMobImplement::InitBannerForSingleObj)
        .method("LoadRewarded", &AdMobImplement::LoadRewarded);
}

void AdMobImplement::start() {
    kit().load(AdKind::Interstitial, interstitialId);
    invoke("InitBannerForSingleObj", 1.5f);
    // Due before the 1.5 second step that requests the rewarded video, so the listener is in place
    // by then.
    invoke("LoadRewarded", 1.f);
}

void AdMobImplement::onDestroy() {
    if (subscribed_ && engine::AdKits::exists(AdMobHandler::kNetwork))
        kit().finished().unsubscribe(this, &AdMobImplement::onFinished);
}

void AdMobImplement::InitBannerForSingleObj() {
    kit().load(AdKind::Banner, bannerId);
    kit().showBanner();
    // The rewarded video is requested here, while LoadRewarded only attaches the listener.
    kit().load(AdKind::Rewarded, rewardedId);
}

void AdMobImplement::LoadRewarded() {
    if (subscribed_) return;
    subscribed_ = true;
    kit().finished().subscribe(this, &AdMobImplement::onFinished);
}

void AdMobImplement::onFinished(AdKind kind, AdResult result) {
    if (kind == AdKind::Rewarded && result == AdResult::Finished)
        HandleRewardBasedVideoRewarded("Reward", kit().rewardAmount());
}

// Clears the callback it called: with the handler in the same scene one video would otherwise
// pay the screen twice.
void AdMobImplement::HandleRewardBasedVideoRewarded(std::string type, int amount) {
    engine::Log::info("AdMobImplement :: rewarded " + std::to_string(amount) + " " + type);
    auto* m = GameController::Instance()->adsManager.get();
    // With no manager or no pending callback, the reward is only logged.
    if (!m || !m->rewardedVideoCB) return;
    engine::Log::info("Not null ads manager rewarded video callback");
    auto cb = std::move(m->rewardedVideoCB);
    // Cleared before the call, so a callback that stores a new one keeps it. Moving from the old
    // one does not by itself promise that it is left empty.
    m->rewardedVideoCB = nullptr;
    cb(2);
}
