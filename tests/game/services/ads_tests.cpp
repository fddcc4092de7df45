// The ads manager: interstitial throttle and placements, the rewarded-video contract on each
// network, and network 2's glue.
#include <vector>

#include "ServicesTestKit.h"
#include "engine/platform/AdKits.h"
#include "game/data/GameController.h"
#include "game/services/AdMobHandler.h"
#include "game/services/AdMobImplement.h"
#include "game/services/VxAdsManager.h"

using engine::AdKind;
using engine::AdKits;
using engine::AdResult;

namespace {

// The tests first set how the ad networks behave (fill, scripted results, caching), then call
// start(), and let game time pass with run(). Results are read from the networks' show and load
// counts and from the values collected in calls.
class AdsTest : public servicestest::ServicesTest {
protected:
    // The manager (and the handler, when asked) on one kept object, run past their set-up.
    VxAdsManager* start(bool withHandler) {
        auto* go = engine::GameObject::create("Ads");
        if (withHandler) handler = go->addComponent<AdMobHandler>();
        ads = go->addComponent<VxAdsManager>();
        // The wait also uses up 3.2 s of the game clock, which the interstitial tests have to
        // count in.
        run(3.2f);  // handler: kit at 1.5 s, ads requested at 3 s; manager: other networks at 1 s
        return ads;
    }
    // Paying a reward clears the manager's callback, so it must be set again before each video
    // whose reward a test wants to see.
    void callback() {
        ads->rewardedVideoCB = [this](int v) { calls.push_back(v); };
    }
    // A network that was never created counts as zero shows.
    static int shows(int network, AdKind kind) {
        return AdKits::exists(network) ? AdKits::network(network).showCount(kind) : 0;
    }
    VxAdsManager* ads = nullptr;
    AdMobHandler* handler = nullptr;
    // The values handed to the callback, in order, so a double payment shows up as a second entry.
    std::vector<int> calls;
};

// The duplicate is gone as soon as addComponent returns, with no frame in between. That is why
// only the Ref is looked at afterwards and the raw pointer is left alone.
TEST_F(AdsTest, ManagerRegistersOnceAndADuplicateRemovesItself) {
    start(false);
    EXPECT_EQ(GameController::Instance()->adsManager.get(), ads);
    auto* dup = engine::GameObject::create("Ads2");
    engine::Ref<engine::GameObject> dupRef(dup);
    dup->addComponent<VxAdsManager>();
    EXPECT_FALSE(dupRef);
    EXPECT_EQ(GameController::Instance()->adsManager.get(), ads);
}

// The clock reads 3.2 s, 25.2 s, 35.2 s and 51.2 s at the four requests. The last one is 26 s
// after the show at 25.2 s but only 16 s after the refused one, so a refused request must not
// restart the wait.
TEST_F(AdsTest, InterstitialsWaitTwentyFiveSecondsOfGameClockBetweenShows) {
    start(false);
    ads->showInterstitial("LevelClear");
    EXPECT_EQ(shows(1, AdKind::Interstitial), 0) << "none in the first 25 s";
    run(22.f);
    ads->showInterstitial("LevelClear");
    EXPECT_EQ(shows(1, AdKind::Interstitial), 1);
    run(10.f);
    ads->showInterstitial("LevelClear");
    EXPECT_EQ(shows(1, AdKind::Interstitial), 1) << "10 s later: still throttled";
    run(16.f);
    ads->showInterstitial("Restart");
    EXPECT_EQ(shows(1, AdKind::Interstitial), 2);
}

// A choice of -1 means no interstitial, and names that are not known, the empty one included, fall
// there too.
TEST_F(AdsTest, PlacementTable) {
    struct Case {
        const char* name;
        int choice;
    } cases[] = {{"Restart", 1}, {"Pause", 1},  {"Home", 1},      {"LevelClear", 1}, {"Next", 0},
                 {"Replay", 0},  {"Store", -1}, {"Anything", -1}, {"", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(VxAdsManager::placementChoice(c.name), c.choice) << c.name;
    // Exit has no fixed answer, so repeated calls check just that it stays within 0 and 1.
    for (int i = 0; i < 20; ++i) {
        int exit = VxAdsManager::placementChoice("Exit");
        EXPECT_TRUE(exit == 0 || exit == 1);
    }
}

// After 30 s the throttle no longer holds anything back, so the zero comes from the placement name
// alone.
TEST_F(AdsTest, StoreNeverShowsAnInterstitial) {
    start(false);
    run(30.f);
    ads->showInterstitial("Store");
    ads->showInterstitial("Unknown");
    EXPECT_EQ(shows(1, AdKind::Interstitial) + shows(3, AdKind::Interstitial), 0);
}

// Network 1 has nothing to show, so network 3 takes over. Its show must also set LastWatchTime, or
// another interstitial could follow without the 25 s wait.
TEST_F(AdsTest, OnlyNetworkThreeReadyShowsItsInterstitialAndResetsTheClock) {
    AdKits::network(1).setFill(AdKind::Interstitial, false);
    start(false);
    run(26.f);
    ads->showInterstitial("Next");
    EXPECT_EQ(shows(3, AdKind::Interstitial), 1);
    EXPECT_NEAR(ads->LastWatchTime, engine::Time::time(), 1e-3);
}

// With no ad to show, the request turns into one load on network 3. LastWatchTime stays as it was,
// so the player's next request does not have to wait for an ad that was never seen.
TEST_F(AdsTest, NothingReadyAsksNetworkThreeToCacheAndKeepsTheClock) {
    AdKits::network(1).setFill(AdKind::Interstitial, false);
    AdKits::network(3).setFill(AdKind::Interstitial, false);
    start(false);
    run(26.f);
    const float before = ads->LastWatchTime;
    // Start-up may already have loaded ads, so only the increase is compared.
    const int loads = AdKits::network(3).loadCount(AdKind::Interstitial);
    ads->showInterstitial("Home");
    EXPECT_EQ(AdKits::network(3).loadCount(AdKind::Interstitial), loads + 1);
    EXPECT_FLOAT_EQ(ads->LastWatchTime, before);
}

// Each network needs its own preparation: for 2 and 3, network 1 gets no rewarded video, only 2
// needs the handler, and 3 is told to load after the start. The reward is the same single 1 in
// each case.
TEST_F(AdsTest, RewardedVideoOnEachNetworkCallsBackOnceAndClears) {
    for (int network : {1, 2, 3}) {
        SCOPED_TRACE(network);
        // Each pass rebuilds everything, so ads loaded or shown for one network don't carry over
        // to the next.
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        calls.clear();
        if (network != 1) AdKits::network(1).setFill(AdKind::Rewarded, false);
        AdKits::network(3).setAutoCache(true);
        start(network == 2);
        if (network == 3) AdKits::network(3).load(AdKind::Rewarded);
        callback();
        ASSERT_TRUE(ads->ShowRewardedVideo(network));
        EXPECT_TRUE(calls.empty());
        run(2.f);
        EXPECT_EQ(calls, std::vector<int>{1});
        EXPECT_FALSE(ads->rewardedVideoCB);
        // More time passes to show that no late second call arrives.
        run(3.f);
        EXPECT_EQ(calls.size(), 1u);
    }
}

// With a delay of 0 the result comes before ShowRewardedVideo has returned. The reward must be
// there without any run(), so the manager has to be ready for the result before it starts the
// video.
TEST_F(AdsTest, AVideoThatEndsInsideTheShowCallStillPays) {
    start(false);
    AdKits::network(1).scriptResult(AdKind::Rewarded, AdResult::Finished, 0);
    callback();
    ASSERT_TRUE(ads->ShowRewardedVideo(1));
    EXPECT_EQ(calls, std::vector<int>{1});
}

// Both results arrive 0.2 s after the show, well within the 0.5 s run. The two videos write one
// error between them, and the skip is also logged with its own message.
TEST_F(AdsTest, SkippedOrFailedVideosPayNothingAndLeaveTheCallback) {
    start(false);
    engine::test::LogCapture log;
    for (AdResult r : {AdResult::Skipped, AdResult::Failed}) {
        AdKits::network(1).scriptResult(AdKind::Rewarded, r, 0.2f);
        callback();
        ASSERT_TRUE(ads->ShowRewardedVideo(1));
        run(0.5f);
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(ads->rewardedVideoCB);
    }
    EXPECT_TRUE(log.contains("The ad was skipped before reaching the end."));
    EXPECT_EQ(log.count(engine::LogType::Error), 1);
}

// A false return tells the caller that no video will come and the callback won't be called.
// Network 3 still uses the request to start a load.
TEST_F(AdsTest, UnknownOrMissingNetworksStartNothing) {
    AdKits::network(3).setFill(AdKind::Rewarded, false);
    start(false);
    callback();
    EXPECT_FALSE(ads->ShowRewardedVideo(5));
    EXPECT_FALSE(ads->ShowRewardedVideo(2)) << "no handler";
    EXPECT_FALSE(ads->ShowRewardedVideo(4));
    const int loads = AdKits::network(3).loadCount(AdKind::Rewarded);
    EXPECT_FALSE(ads->ShowRewardedVideo(3));
    EXPECT_EQ(AdKits::network(3).loadCount(AdKind::Rewarded), loads + 1) << "asked to cache";
    EXPECT_TRUE(ads->rewardedVideoCB) << "the screen clears its own callback";
}

// Built by hand and not with start(), because the banner has to be checked at 1.1 s, after it was
// asked for but before the handler sets up its kit at 1.5 s.
TEST_F(AdsTest, HandlerUsesTestIdsAndShowsTheBannerOnlyOnceRequested) {
    auto* go = engine::GameObject::create("Ads");
    handler = go->addComponent<AdMobHandler>();
    ads = go->addComponent<VxAdsManager>();
    run(1.1f);
    EXPECT_EQ(handler->admobId, AdMobHandler::kTestAppId);
    EXPECT_FALSE(AdKits::network(2).bannerVisible())
        << "the banner asked for at 1 s is not made yet";
    run(2.1f);
    EXPECT_EQ(AdKits::network(2).appId(), AdMobHandler::kTestAppId);
    EXPECT_EQ(AdKits::network(2).unit(AdKind::Interstitial), AdMobHandler::kTestInterstitialId);
    ads->ShowBanner("AdMob");
    EXPECT_TRUE(AdKits::network(2).bannerVisible());
    // A hide request for another name must not touch this banner.
    ads->HideBanner("Other");
    EXPECT_TRUE(AdKits::network(2).bannerVisible());
    ads->HideBanner("AdMob");
    EXPECT_FALSE(AdKits::network(2).bannerVisible());
}

// Asking has a side effect here: when the interstitial has been used up, HasInterstitial answers
// false and starts a load, so the very next call answers true.
TEST_F(AdsTest, HandlerReloadsAMissingInterstitialOnAsking) {
    AdKits::network(1).setFill(AdKind::Interstitial, false);
    start(true);
    EXPECT_TRUE(handler->HasInterstitial());
    run(26.f);
    ads->showInterstitial("Pause");
    EXPECT_EQ(shows(2, AdKind::Interstitial), 1);
    run(1.f);
    const int loads = AdKits::network(2).loadCount(AdKind::Interstitial);
    EXPECT_FALSE(handler->HasInterstitial());
    EXPECT_EQ(AdKits::network(2).loadCount(AdKind::Interstitial), loads + 1);
    EXPECT_TRUE(handler->HasInterstitial());
}

// Two components are tied to network 2 at the same time, and both could react to the one finished
// video. The callback must still run once. The value here is 2, while the handler alone gives 1 in
// the test of each network.
TEST_F(AdsTest, SecondGlueBesideTheHandlerPaysOneVideoOnce) {
    AdKits::network(1).setFill(AdKind::Rewarded, false);
    engine::GameObject::create("Single")->addComponent<AdMobImplement>();
    start(true);
    callback();
    ASSERT_TRUE(ads->ShowRewardedVideo(2));
    run(2.f);
    EXPECT_EQ(calls, std::vector<int>{2});
    EXPECT_FALSE(ads->rewardedVideoCB);
}

}  // namespace
