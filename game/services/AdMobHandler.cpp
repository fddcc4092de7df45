/*
 * Drives one ad network through the shared kit: it initializes the network, requests the three ad
 * formats, shows them on demand and listens to the kit's events. Start-up runs in two delayed
 * stages, with initialization and subscription first and the load requests after. Show calls made
 * before the matching request do nothing beyond logging. A rewarded video watched to its end is
 * reported to the ads manager registered in GameController.
 */
#include "game/services/AdMobHandler.h"

#include "engine/core/Log.h"
#include "engine/platform/AdKits.h"
#include "game/data/GameController.h"
#include "game/services/VxAdsManager.h"

using engine::AdKind;
using engine::AdResult;
using engine::Log;

namespace {
engine::AdKit& kit() {
    return engine::AdKits::network(AdMobHandler::kNetwork);
}
}  // namespace

// StartWithdelay and InitializeAds are scheduled by these names, so a rename has to be made in the
// invoke calls too.
void AdMobHandler::bind(engine::ClassInfo<AdMobHandler>& c) {
    c.field("isTestAds", &AdMobHandler::isTestAds)
        .field("admobId", &AdMobHandler::admobId)
        .field("bannerId", &AdMobHandler::bannerId)
        .field("interstitialId", &AdMobHandler::interstitialId)
        .field("rewardedId", &AdMobHandler::rewardedId)
        .method("ShowBanner", &AdMobHandler::ShowBanner)
        .method("HideBanner", &AdMobHandler::HideBanner)
        .method("ShowInterstitial", &AdMobHandler::ShowInterstitial)
        .method("ShowRewardBasedVideo", &AdMobHandler::ShowRewardBasedVideo)
        .method("StartWithdelay", &AdMobHandler::StartWithdelay)
        .method("InitializeAds", &AdMobHandler::InitializeAds);
}

void AdMobHandler::start() {
    // Test mode overwrites the configured ids in place, which must happen before the delayed
    // stages read them.
    if (isTestAds) {
        admobId = kTestAppId;
        bannerId = kTestBannerId;
        interstitialId = kTestInterstitialId;
        rewardedId = kTestRewardedId;
    }
    invoke("StartWithdelay", 1.5f);
}

void AdMobHandler::onDestroy() {
    // Nothing was subscribed if the object goes before the first delayed stage ran. The existence
    // check comes before kit(), so the network is not fetched during teardown when it is already
    // gone.
    if (!subscribed_ || !engine::AdKits::exists(kNetwork)) return;
    auto& k = kit();
    k.loaded().unsubscribe(this, &AdMobHandler::onLoaded);
    k.failedToLoad().unsubscribe(this, &AdMobHandler::onFailedToLoad);
    k.opened().unsubscribe(this, &AdMobHandler::onOpened);
    k.finished().unsubscribe(this, &AdMobHandler::onFinished);
    k.closed().unsubscribe(this, &AdMobHandler::onClosed);
}

void AdMobHandler::StartWithdelay() {
    auto& k = kit();
    // Must precede the load requests, which wait for the second stage about 3 seconds after start.
    k.initialize(admobId, false);
    // Only says that the rewarded video may be asked about; isRewardAdAvailable still needs the
    // kit to report it loaded.
    rewardBasedVideo = true;
    // Keeps a repeated call from subscribing twice, which would deliver each event twice.
    if (!subscribed_) {
        subscribed_ = true;
        k.loaded().subscribe(this, &AdMobHandler::onLoaded);
        k.failedToLoad().subscribe(this, &AdMobHandler::onFailedToLoad);
        k.opened().subscribe(this, &AdMobHandler::onOpened);
        k.finished().subscribe(this, &AdMobHandler::onFinished);
        k.closed().subscribe(this, &AdMobHandler::onClosed);
    }
    invoke("InitializeAds", 1.5f);
}

void AdMobHandler::InitializeAds() {
    RequestInterstitial();
    RequestBanner();
    RequestRewardBasedVideo();
}

void AdMobHandler::RequestInterstitial() {
    // Set when the request is made, not when the ad arrives. It opens ShowInterstitial and
    // HasInterstitial, and only the latter checks that loading has finished.
    interstitial = true;
    kit().load(AdKind::Interstitial, interstitialId);
}

void AdMobHandler::RequestBanner() {
    bannerView = true;
    kit().load(AdKind::Banner, bannerId);
}

void AdMobHandler::RequestRewardBasedVideo() {
    rewardBasedVideo = true;
    kit().load(AdKind::Rewarded, rewardedId);
}

void AdMobHandler::ShowBanner() {
    Log::info("Admob- Showing Banner Ad");
    // The flag turns true in RequestBanner, so a call during the start-up delay is logged but not
    // kept for later.
    if (bannerView) kit().showBanner();
}

void AdMobHandler::HideBanner() {
    Log::info("Admob- Hide Banner Ad");
    if (bannerView) kit().hideBanner();
}

void AdMobHandler::ShowInterstitial() {
    Log::info("Admob- Showing Inter");
    if (interstitial) kit().show(AdKind::Interstitial);
}

// Not loaded: load the same interstitial again (there is none to load before it was requested).
bool AdMobHandler::HasInterstitial() {
    if (!interstitial) return false;
    if (kit().isLoaded(AdKind::Interstitial)) return true;
    kit().load(AdKind::Interstitial, interstitialId);
    // False even though a load was just started; the caller has to ask again later to learn that
    // it is ready.
    return false;
}

void AdMobHandler::ShowRewardBasedVideo() {
    // Unlike HasInterstitial, a video that is not ready is only logged here, and no new load is
    // requested.
    if (isRewardAdAvailable()) {
        kit().show(AdKind::Rewarded);
        return;
    }
    Log::info("Reward based video ad is not ready yet.");
}

bool AdMobHandler::isRewardAdAvailable() {
    return rewardBasedVideo && kit().isLoaded(AdKind::Rewarded);
}

void AdMobHandler::onLoaded(AdKind kind) {
    // The kit reports all ad kinds through the same events, so banner and interstitial events are
    // dropped here and in the other listeners.
    if (kind == AdKind::Rewarded) HandleRewardBasedVideoLoaded();
}

void AdMobHandler::onFailedToLoad(AdKind kind) {
    if (kind == AdKind::Rewarded) HandleRewardBasedVideoFailedToLoad();
}

void AdMobHandler::onOpened(AdKind kind) {
    if (kind != AdKind::Rewarded) return;
    // The kit has a single opened event, so it stands for both opened and started, in that order.
    HandleRewardBasedVideoOpened();
    HandleRewardBasedVideoStarted();
}

void AdMobHandler::onFinished(AdKind kind, AdResult result) {
    // Requires the Finished result, so a video that ended in another way brings no reward. The
    // type is a fixed label; the amount comes from the kit.
    if (kind == AdKind::Rewarded && result == AdResult::Finished)
        HandleRewardBasedVideoRewarded("Reward", kit().rewardAmount());
}

void AdMobHandler::onClosed(AdKind kind) {
    if (kind == AdKind::Rewarded) HandleRewardBasedVideoClosed();
}

void AdMobHandler::HandleRewardBasedVideoLoaded() {
    Log::info("HandleRewardBasedVideoLoaded event received");
}

void AdMobHandler::HandleRewardBasedVideoFailedToLoad() {
    Log::info("HandleRewardBasedVideoFailedToLoad event received");
}

void AdMobHandler::HandleRewardBasedVideoOpened() {
    Log::info("HandleRewardBasedVideoOpened event received");
}

void AdMobHandler::HandleRewardBasedVideoStarted() {
    Log::info("HandleRewardBasedVideoStarted event received");
}

void AdMobHandler::HandleRewardBasedVideoRewarded(std::string type, int amount) {
    Log::info("HandleRewardBasedVideoRewarded event received for " + std::to_string(amount) + " " +
              type);
    // The amount is only logged; the manager is told that a reward was earned, not how much.
    // Without a manager the event ends here.
    if (auto* m = GameController::Instance()->adsManager.get()) m->AdmobRewardedCallBack();
}

void AdMobHandler::HandleRewardBasedVideoClosed() {
    Log::info("HandleRewardBasedVideoClosed event received");
}

void AdMobHandler::HandleRewardBasedVideoLeftApplication() {
    Log::info("HandleRewardBasedVideoLeftApplication event received");
}
