// The platform stand-ins: ad kits with scripted fills and outcomes, local notifications,
// share, open address, quit and the application's facts.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/AdKits.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Platform.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;

namespace {

// Shared ground for the tests below. The callbacks from record() append to results in the order
// shows end, so one vector can check both how many reports came and in which order.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A reset drops the ad kits and the quit flag, so each test starts without what the one
        // before it left behind. Installing comes after it, on the fresh engine.
        Engine::reset();
        Platform::install();
    }
    std::vector<AdResult> results;
    // The returned callback holds a pointer to the fixture, so it is valid only while the running
    // test lives.
    AdKit::ResultFn record() {
        return [this](AdResult r) { results.push_back(r); };
    }
};

TEST_F(PlatformTest, AVideoFinishesAfterTheDefaultRealTimeWait) {
    AdKit& kit = AdKits::network(1);
    kit.load(AdKind::Rewarded);
    ASSERT_TRUE(kit.isLoaded(AdKind::Rewarded));
    ASSERT_TRUE(kit.show(AdKind::Rewarded, record()));
    // Showing uses up the loaded ad at the start, not at the end: it already counts as gone while
    // the video is still running.
    EXPECT_FALSE(kit.isLoaded(AdKind::Rewarded));
    EXPECT_TRUE(kit.isShowing());
    EXPECT_FALSE(kit.show(AdKind::Rewarded, record())) << "nothing loaded, one showing";
    // Real time, also while the game is paused.
    Time::setTimeScale(0, "test");
    // Stops 0.1 s short of the end, and the next run goes 0.1 s past it. That is about two steps
    // of 0.05 s on either side, so rounding in the summed steps can't decide the result.
    Engine::get().run(AdKit::kDefaultVideoSeconds - 0.1f, 0.05f);
    EXPECT_TRUE(results.empty());
    Engine::get().run(0.2f, 0.05f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], AdResult::Finished);
    EXPECT_FALSE(kit.isShowing());
    // The refused second show is not counted, and its callback is never called either: results
    // holds one entry, not two.
    EXPECT_EQ(kit.showCount(AdKind::Rewarded), 1);
}

TEST_F(PlatformTest, ScriptedOutcomesComeInOrderAndZeroDelayEndsInsideTheShow) {
    AdKit& kit = AdKits::network(3);
    // The test loads by hand only once, yet shows three times. The second and third ads come from
    // automatic caching.
    kit.setAutoCache(true);
    kit.load(AdKind::Rewarded);
    // Scripted outcomes queue up, and each show takes the next one with its delay in seconds. A
    // delay of 0 reports before show() returns, so a caller must be ready for its callback to run
    // inside the call.
    kit.scriptResult(AdKind::Rewarded, AdResult::Finished, 0);
    kit.scriptResult(AdKind::Rewarded, AdResult::Skipped, 0.5f);
    kit.scriptResult(AdKind::Rewarded, AdResult::Failed, 0);
    std::vector<AdResult> events;
    kit.finished().subscribe([&](AdKind, AdResult r) { events.push_back(r); });

    ASSERT_TRUE(kit.show(AdKind::Rewarded, record()));
    ASSERT_EQ(results.size(), 1u) << "completed inside the show call";
    EXPECT_TRUE(kit.isLoaded(AdKind::Rewarded)) << "automatic caching loads the next one";

    ASSERT_TRUE(kit.show(AdKind::Rewarded, record()));
    // The second outcome is due after 0.5 s: at 0.4 s nothing new is reported, and the further 0.2
    // s brings it.
    Engine::get().run(0.4f, 0.05f);
    EXPECT_EQ(results.size(), 1u);
    Engine::get().run(0.2f, 0.05f);
    // show() returns true although this ad ends as Failed: the return value says that the show
    // started, and the outcome comes through the callback.
    ASSERT_TRUE(kit.show(AdKind::Rewarded, record()));
    EXPECT_EQ(results,
              (std::vector<AdResult>{AdResult::Finished, AdResult::Skipped, AdResult::Failed}));
    EXPECT_EQ(events, results);
}

TEST_F(PlatformTest, NoFillLeavesNothingToShow) {
    AdKit& kit = AdKits::network(2);
    int failed = 0;
    // Adds 1 for an interstitial and 0 for another kind, so the later count of 1 also shows that
    // the refused show() raises no second event.
    kit.failedToLoad().subscribe([&](AdKind k) { failed += k == AdKind::Interstitial; });
    kit.setFill(AdKind::Interstitial, false);
    kit.load(AdKind::Interstitial, "unit-a");
    EXPECT_FALSE(kit.isLoaded(AdKind::Interstitial));
    EXPECT_FALSE(kit.show(AdKind::Interstitial, record()));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(kit.unit(AdKind::Interstitial), "unit-a");
    kit.setFill(AdKind::Interstitial, true);
    // Loading again without a unit is enough once fills are back. The load count becomes 2 because
    // the attempt without a fill counts too.
    kit.load(AdKind::Interstitial);
    EXPECT_TRUE(kit.show(AdKind::Interstitial, record()));
    EXPECT_EQ(kit.loadCount(AdKind::Interstitial), 2);
}

TEST_F(PlatformTest, KitsAreKeptPerNetworkAndDroppedOnReset) {
    AdKits::network(1).initialize("game-1");
    AdKits::network(1).load(AdKind::Rewarded);
    // Leaves a show pending on purpose, so that the reset below has a callback to drop.
    ASSERT_TRUE(AdKits::network(1).show(AdKind::Rewarded, record()));
    EXPECT_FALSE(AdKits::network(2).isInitialized());
    EXPECT_EQ(AdKits::network(1).appId(), "game-1");
    Engine::reset();
    // Asks exists(), because network() hands out a kit even for a number not used before, as with
    // 2 above.
    EXPECT_FALSE(AdKits::exists(1));
    Engine::get().run(3.f, 0.1f);
    EXPECT_TRUE(results.empty()) << "a show of the old run reports nothing";
}

TEST_F(PlatformTest, BannerShowsAndHides) {
    AdKit& kit = AdKits::network(2);
    kit.showBanner();
    EXPECT_TRUE(kit.bannerVisible());
    kit.hideBanner();
    EXPECT_FALSE(kit.bannerVisible());
}

TEST_F(PlatformTest, NotificationsAreScheduledByIdReplacedAndCancelled) {
    // A frozen clock makes the due time exact: t0 + 10800 s can be compared for equality, with no
    // tolerance for the time the test takes.
    auto t0 = std::chrono::system_clock::time_point(std::chrono::hours(1000));
    LocalNotifications::setClock([t0] { return t0; });
    test::LogCapture log;
    LocalNotification a;
    a.id = 9;
    a.title = "First";
    a.delaySeconds = 10800;
    ASSERT_TRUE(LocalNotifications::schedule(a));
    LocalNotification b;
    b.id = 10;
    b.title = "Again";
    b.delaySeconds = b.repeatSeconds = 43200;
    ASSERT_TRUE(LocalNotifications::schedule(b));
    // Scheduling under an id already in use replaces the entry: the list stays at two, while the
    // history keeps all three calls.
    a.title = "Replaced";
    ASSERT_TRUE(LocalNotifications::schedule(a));

    auto list = LocalNotifications::list();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].title, "Replaced");
    EXPECT_EQ(list[0].due, t0 + std::chrono::seconds(10800));
    EXPECT_TRUE(list[1].repeating());
    EXPECT_EQ(LocalNotifications::history().size(), 3u);
    EXPECT_TRUE(log.contains("\"Again\" in 43200 s, every 43200 s"));

    EXPECT_TRUE(LocalNotifications::cancel(9));
    EXPECT_FALSE(LocalNotifications::cancel(9));
    EXPECT_EQ(LocalNotifications::find(9), nullptr);
    ASSERT_NE(LocalNotifications::find(10), nullptr);
    LocalNotifications::cancelAll();
    EXPECT_TRUE(LocalNotifications::list().empty());
}

TEST_F(PlatformTest, NotificationsWithABadDelayAreRefused) {
    // NaN needs its own case: every ordered comparison with it is false, so a plain "delay < 0"
    // test would let it through.
    for (double delay : {-1.0, double(std::nan("")), double(INFINITY)}) {
        LocalNotification n;
        n.id = 1;
        n.delaySeconds = delay;
        EXPECT_FALSE(LocalNotifications::schedule(n)) << delay;
    }
    EXPECT_TRUE(LocalNotifications::list().empty());
}

TEST_F(PlatformTest, AddressesAreRecordedAndOnlyOpenedThroughTheWiredOpener) {
    std::vector<std::string> opened;
    // With no opener set, an address is still accepted and recorded. The opener set afterwards is
    // not given it later, so opened ends up with one entry and openedUrls() with two.
    EXPECT_TRUE(Platform::openUrl("market://details?id=x"));
    Platform::setUrlOpener([&](const std::string& u) { opened.push_back(u); });
    EXPECT_TRUE(Platform::openUrl("https://example.org/a b;$(reboot)"));
    EXPECT_FALSE(Platform::openUrl(""));
    // A line break gets an address refused, as being empty does. Refused addresses are neither
    // recorded nor handed to the opener.
    EXPECT_FALSE(Platform::openUrl("https://x\n--flag"));
    EXPECT_EQ(
        Platform::openedUrls(),
        (std::vector<std::string>{"market://details?id=x", "https://example.org/a b;$(reboot)"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a b;$(reboot)"}));
}

TEST_F(PlatformTest, SharesAreRecordedAndHandedOn) {
    std::vector<std::string> seen;
    Platform::setShareHandler([&](const ShareRequest& r) { seen.push_back(r.subject); });
    test::LogCapture log;
    Platform::share({"Game", "Amazing", "link"});
    ASSERT_EQ(Platform::shares().size(), 1u);
    EXPECT_EQ(Platform::shares()[0].text, "link");
    EXPECT_EQ(seen, std::vector<std::string>{"Amazing"});
    EXPECT_TRUE(log.contains("\"Game\" / \"Amazing\" / \"link\""));
}

TEST_F(PlatformTest, QuitIsAFlagUntilReset) {
    EXPECT_FALSE(Platform::quitRequested());
    // Only raises a flag that the caller has to poll; the process keeps running.
    Platform::requestQuit();
    EXPECT_TRUE(Platform::quitRequested());
    Engine::reset();
    EXPECT_FALSE(Platform::quitRequested());
}

TEST_F(PlatformTest, AppInfoDefaultsToTheBuildOnTheDesktop) {
    EXPECT_FALSE(Platform::appInfo().name.empty());
    EXPECT_FALSE(Platform::appInfo().version.empty());
    EXPECT_EQ(Platform::appInfo().platform, "Desktop");
    EXPECT_FALSE(Platform::isAndroid());
    // isAndroid() follows the platform text set here, not the system the test was built for.
    Platform::setAppInfo({"Game", "2.0", "Android"});
    EXPECT_TRUE(Platform::isAndroid());
    EXPECT_EQ(Platform::appInfo().version, "2.0");
}

}  // namespace
