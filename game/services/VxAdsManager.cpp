/*
 * Chooses which ad network shows an interstitial or rewarded video and reports finished rewarded
 * videos to one stored callback. One manager is kept as primary; it registers itself with the game
 * controller and sets up the networks a second after start. Interstitials pass a time gap and a
 * per-screen choice before the networks are tried in order. Rewarded videos go to the network
 * picked by type, and their completions meet in completeRewardedVideo. A caller sets its callback
 * before showing the video, since a completion without one is ignored.
 */
#include "game/services/VxAdsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/platform/AdKits.h"
#include "game/data/Constants.h"
#include "game/data/GameController.h"
#include "game/data/ManagerLifetime.h"
#include "game/data/MissionReader.h"
#include "game/services/AdMobHandler.h"

using engine::AdKind;
using engine::AdKits;
using engine::AdResult;
using engine::Log;

namespace {
constexpr int kNetwork1 = 1;
constexpr int kNetwork3 = 3;
}  // namespace

void VxAdsManager::bind(engine::ClassInfo<VxAdsManager>& c) {
    c.field("LastWatchTime", &VxAdsManager::LastWatchTime)
        .field("googleAdHandler", &VxAdsManager::googleAdHandler)
        .field("gameId", &VxAdsManager::gameId)
        .method("showInterstitial", &VxAdsManager::showInterstitial)
        .method("ShowBanner", &VxAdsManager::ShowBanner)
        .method("HideBanner", &VxAdsManager::HideBanner)
        .method("InitializeOtherAds", &VxAdsManager::InitializeOtherAds)
        .method("AdmobRewardedCallBack", &VxAdsManager::AdmobRewardedCallBack);
}

void VxAdsManager::awake() {
    // A duplicate is destroyed inside keepFirst: touch nothing of it afterwards.
    if (!ManagerLifetime::keepFirst(isCreated, this)) return;
    // Only the kept instance gets here. onEnable subscribes only when this is set, so it has to be
    // set first.
    primary_ = true;
    GameController::Instance()->adsManager = this;
}

void VxAdsManager::start() {
    if (!primary_) return;
    if (!googleAdHandler) googleAdHandler = engine::findObjectOfType<AdMobHandler>();
    // Counts start-up as a watched ad, so no interstitial appears until kInterstitialGap has
    // passed.
    LastWatchTime = engine::Time::time();
    invoke("InitializeOtherAds", 1.f);
}

void VxAdsManager::onEnable() {
    if (primary_)
        AdKits::network(kNetwork3).finished().subscribe(this, &VxAdsManager::onNetwork3Finished);
}

void VxAdsManager::onDisable() {
    // Mirrors onEnable, but asks exists first so that a network that is no longer there is left
    // alone.
    if (primary_ && AdKits::exists(kNetwork3))
        AdKits::network(kNetwork3).finished().unsubscribe(this, &VxAdsManager::onNetwork3Finished);
}

void VxAdsManager::InitializeOtherAds() {
    auto& n1 = AdKits::network(kNetwork1);
    // Network 1 is initialized only once, so calling this method again leaves it alone. Auto
    // caching is switched on before initialization.
    if (!n1.isInitialized()) {
        n1.setAutoCache(true);
        n1.initialize(gameId, false);
    }
    auto& n3 = AdKits::network(kNetwork3);
    n3.setAutoCache(true);
    n3.load(AdKind::Interstitial, kNetwork3Location);
    if (auto* h = googleAdHandler.get()) h->ShowBanner();
}

// Maps a screen name to an ad choice. The first four names take theirs from the mission reader's
// ad settings, the others are fixed or random here, and an unknown name gives -1, which means no
// ad.
int VxAdsManager::placementChoice(const std::string& name) {
    if (name == "MainMenu") return MissionReader::Instance()->adsParser.MainMenu;
    if (name == "LevelSelection") return MissionReader::Instance()->adsParser.LevelSelection;
    if (name == "MissionSelection") return MissionReader::Instance()->adsParser.MissionSelection;
    if (name == "StoreSelection") return MissionReader::Instance()->adsParser.StoreSelection;
    if (name == "Restart" || name == "Pause" || name == "Home" || name == "LevelClear") return 1;
    if (name == "Next" || name == "Replay") return 0;
    if (name == "Exit" || name == "LoadingGamePlay") return engine::Random::range(0, 2);
    return -1;
}

void VxAdsManager::showInterstitial(std::string screenName) {
    if (engine::Time::time() - LastWatchTime < kInterstitialGap) return;
    int choice = placementChoice(screenName);
    // 0 and 1 both try to show an ad and differ only in the log line. 2 and -1 log that there is
    // none, and other values do nothing.
    if (choice == 0 || choice == 1) {
        if (choice == 1) Log::info("VxAdsManager :: showInterstitial : " + screenName);
        // The gap restarts only when showing succeeded, so a failed attempt does not hold back the
        // next screen.
        if (showAnyInterstitial()) LastWatchTime = engine::Time::time();
    } else if (choice == 2 || choice == -1) {
        Log::info("VxAdsManager :: showInterstitial : no ad for " + screenName);
    }
}

bool VxAdsManager::showAnyInterstitial() {
    auto& n1 = AdKits::network(kNetwork1);
    // The first source with an ad ready decides the result: if show returns false here, the later
    // ones are not tried.
    if (n1.isLoaded(AdKind::Interstitial)) return n1.show(AdKind::Interstitial);
    auto* h = googleAdHandler.get();
    if (h && h->HasInterstitial()) {
        h->ShowInterstitial();
        // ShowInterstitial's outcome is not read, so having an ad ready counts as shown.
        return true;
    }
    auto& n3 = AdKits::network(kNetwork3);
    if (n3.isLoaded(AdKind::Interstitial)) return n3.show(AdKind::Interstitial);
    // Nothing was ready, so this requests an ad for a later call; the current one still reports
    // false.
    n3.load(AdKind::Interstitial, kNetwork3Location);
    return false;
}

// Returns whether a video was started, not whether it was watched. The reward comes later through
// the callback, so callers must not pay on true.
bool VxAdsManager::ShowRewardedVideo(int type) {
    if (type == 1) {
        auto& n1 = AdKits::network(kNetwork1);
        if (!n1.isLoaded(AdKind::Rewarded)) return false;
        // The result can arrive after this manager is gone. Capturing a Ref instead of this lets
        // the lambda find null then and drop the result.
        engine::Ref<VxAdsManager> self(this);
        return n1.show(AdKind::Rewarded, [self](AdResult r) {
            if (auto* m = self.get()) m->HandleShowResult(r);
        });
    }
    if (type == 2 || type == 4) {
        auto* h = googleAdHandler.get();
        if (!h || !h->isRewardAdAvailable()) return false;
        h->ShowRewardBasedVideo();
        return true;
    }
    if (type == 3) {
        auto& n3 = AdKits::network(kNetwork3);
        // No result handler is passed here; the end of the video arrives through the finished
        // event subscribed in onEnable.
        if (n3.isLoaded(AdKind::Rewarded)) return n3.show(AdKind::Rewarded);
        n3.load(AdKind::Rewarded, kNetwork3Location);
        return false;
    }
    return false;
}

void VxAdsManager::setRewardedVideoCB(std::function<void(int)> callback) {
    // There is one slot, so a new callback replaces one still waiting.
    rewardedVideoCB = std::move(callback);
}

void VxAdsManager::ShowBanner(std::string bannerName) {
    if (bannerName != "AdMob") return;
    if (auto* h = googleAdHandler.get()) h->ShowBanner();
}

void VxAdsManager::HideBanner(std::string bannerName) {
    if (bannerName != "AdMob") return;
    if (auto* h = googleAdHandler.get()) h->HideBanner();
}

void VxAdsManager::HandleShowResult(AdResult result) {
    switch (result) {
        case AdResult::Finished:
            Log::info("The ad was successfully shown.");
            // Only a finished video calls the callback. Skipped and failed ones are logged, and
            // the callback stays set.
            completeRewardedVideo();
            break;
        case AdResult::Skipped:
            Log::info("The ad was skipped before reaching the end.");
            break;
        case AdResult::Failed:
            Log::error("The ad failed to be shown.");
            break;
    }
}

void VxAdsManager::AdmobRewardedCallBack() {
    completeRewardedVideo();
}

void VxAdsManager::didCompleteRewardedVideo(std::string location, int reward) {
    (void)location;
    Log::info("Completed video with reward: " + std::to_string(reward));
    completeRewardedVideo();
}

void VxAdsManager::onNetwork3Finished(AdKind kind, AdResult result) {
    // The event also carries other ad kinds and results, so a finished interstitial must be
    // filtered out or it would pay a reward.
    if (kind != AdKind::Rewarded || result != AdResult::Finished) return;
    didCompleteRewardedVideo(kNetwork3Location, AdKits::network(kNetwork3).rewardAmount());
}

// Cleared before the call, so a callback that asks for another video keeps its new one.
void VxAdsManager::completeRewardedVideo() {
    if (!rewardedVideoCB) return;
    videoCallBack cb = std::move(rewardedVideoCB);
    // A moved-from std::function is not guaranteed to be empty, so it is cleared explicitly. A
    // second completion then finds nothing to call and cannot reward twice.
    rewardedVideoCB = nullptr;
    cb(1);
}
