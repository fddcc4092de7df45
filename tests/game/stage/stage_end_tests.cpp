// The end of a stage: the continue window after death or time-out, the continue itself, the
// failure sequence, and the interstitial after a win.
#include "StageTestSupport.h"
#include "game/services/VxAdsManager.h"
#include "game/stage/EventManager.h"

using namespace stagetest;
using GSC = GameSceneController;

// Listens beside the ads manager in its registry slot to what the stage asks of it.
class AdsProbe : public engine::Behaviour {
public:
    // Registering the method under its string name lets a call sent by name to the host object
    // reach the probe as well as the ads manager.
    static void bind(engine::ClassInfo<AdsProbe>& c) {
        c.method("showInterstitial", &AdsProbe::showInterstitial);
    }
    void showInterstitial(std::string placement) { log.add("showInterstitial", placement); }
    CallLog log;
};

namespace {

class EndTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // Both lambdas capture this, while the events outlive the fixture. The tokens are kept so
        // that TearDown can unsubscribe; otherwise a loss in a later test would call into a dead
        // object.
        gameOver_ = EventManager::gameOver.subscribe([this] { ++gameOvers; });
        retried_ = EventManager::gameRetried.subscribe([this] { ++retries; });
    }
    void TearDown() override {
        EventManager::gameOver.unsubscribe(gameOver_);
        EventManager::gameRetried.unsubscribe(retried_);
        StageTest::TearDown();
    }
    // SetPlayersHealth takes damage, not a new health value: 100 points empty a full player who
    // wears no armour. The 0.1 s afterwards brings the stage to the opening of the continue
    // window.
    void die() {
        stage()->SetPlayersHealth(100);
        runFor(0.1f);
    }
    int gameOvers = 0, retries = 0;

private:
    int gameOver_ = 0, retried_ = 0;
};

TEST_F(EndTest, DeathOpensTheContinueWindowAndAContinueRestoresHealth) {
    loadStage(1, 1);
    startPlay();
    stage()->SetPlayersHealth(100);
    EXPECT_TRUE(stage()->isGameOver);
    runFor(0.09f);
    EXPECT_EQ(hud().log.count("showRetryPopUp"), 0);
    runFor(0.02f);
    EXPECT_EQ(hud().log.count("showRetryPopUp"), 1);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(find<MessageCatcher>("Weapons")->log.count("HideCrossHairFunc"), 1);

    const float start = stage()->startTime;
    runFor(3.f);
    stage()->retryGame(3.f);
    EXPECT_FALSE(stage()->isGameOver);
    EXPECT_FLOAT_EQ(stage()->PlayerHealth, 100);
    // The argument of retryGame is how long the window was open. The start time moves on by it, so
    // the clock resumes where it stopped.
    EXPECT_FLOAT_EQ(stage()->startTime, start + 3);
    EXPECT_FLOAT_EQ(hud().log.last("setHealth")->value, 100);
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(find<MessageCatcher>("Weapons")->log.count("showCrossHairFunc"), 2);
}

TEST_F(EndTest, TimeOutOpensTheWindowAndAContinueAddsAHundredSeconds) {
    loadStage(1, 1);
    startPlay();
    runFor(120.f);
    ASSERT_TRUE(stage()->isGameOver);
    EXPECT_EQ(stage()->gameOverMode, 2);
    runFor(0.11f);
    EXPECT_EQ(hud().log.count("showRetryPopUp"), 1);
    runFor(3.f);
    // A health below full shows the difference from a death: after a time-out the continue gives
    // time and leaves these 40 points alone.
    const float health = stage()->PlayerHealth = 40;
    // The window opened 0.1 s after the time-out; its seconds do not count.
    stage()->retryGame(now() - hud().log.last("showRetryPopUp")->time);
    runFor(0.5f);
    // A hundred seconds, less the 0.1 s before the window and the 0.5 s just played, is 99.4 s.
    // The 99 s below leave about 0.4 s, which the last second uses up.
    EXPECT_NEAR(stage()->remainingTime, 100 - 0.1f - 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(stage()->PlayerHealth, health);
    runFor(99.f);
    EXPECT_FALSE(stage()->isGameOver);
    runFor(1.f);
    EXPECT_TRUE(stage()->isGameOver);
}

TEST_F(EndTest, KillsDuringTheWindowCountAfterAContinue) {
    for (int mode : {1, 2}) {
        engine::Engine::reset();
        loadStage(1, 1);
        startPlay();
        for (int i = 0; i < 4; ++i) kill(GSC::kSoldierKill);  // the second wave comes at 3
        runFor(0.05f);
        if (mode == 1) die();
        if (mode == 2) runFor(120.2f);
        ASSERT_TRUE(stage()->isGameOver) << mode;
        kill(GSC::kSoldierKill);  // the location's last kill, while the window is open
        runFor(2.f);
        EXPECT_EQ(stage()->missionLocationProgress->currentLocation, 1) << mode;
        stage()->retryGame(2.f);
        // Outlasts the 3 s between a clear and the move to the next location, even if that wait
        // begins only at the continue.
        runFor(3.1f);
        EXPECT_EQ(stage()->missionLocationProgress->currentLocation, 2) << mode;
    }
}

TEST_F(EndTest, WaveThresholdPassedWhileTheStageWaitsIsStillReleased) {
    loadStage(1, 1);
    startPlay();
    kill(GSC::kSoldierKill);
    kill(GSC::kSoldierKill);
    die();
    kill(GSC::kSoldierKill);  // the threshold, reached in the window
    kill(GSC::kSoldierKill);  // and passed
    stage()->retryGame(1.f);
    runFor(0.05f);
    // Three of the first wave plus two of the second; kill reports remove no enemy object. The
    // count went from 2 to 4 during the window, so a test for exactly 3 afterwards would miss the
    // wave.
    EXPECT_EQ(enemies(), 5);
}

TEST_F(EndTest, RefusedWindowShowsTheFailureScreenAndNoLaterContinue) {
    loadStage(1, 1);
    startPlay();
    die();
    runFor(5.f);
    stage()->FinalGameOver();
    EXPECT_EQ(hud().log.count("showFailedPopUp"), 1);
    stage()->retryGame(5.f);  // a rewarded video ending after the window gave up
    EXPECT_TRUE(stage()->isGameOver);
    EXPECT_FLOAT_EQ(stage()->PlayerHealth, 0);
    EXPECT_EQ(retries, 0);
    // 2.49 s and then 2.51 s bracket the 2.5 s between the failed popup and the failure screen.
    runFor(2.49f);
    EXPECT_EQ(hud().log.count("ShowLevelFailedUI"), 0);
    runFor(0.02f);
    EXPECT_EQ(hud().log.count("ShowLevelFailedUI"), 1);
    stage()->FinalGameOver();
    runFor(3.f);
    EXPECT_EQ(hud().log.count("showFailedPopUp"), 1);
}

TEST_F(EndTest, ContinueOutsideALossDoesNothing) {
    loadStage(1, 1);
    startPlay();
    const float start = stage()->startTime;
    stage()->retryGame(10.f);
    EXPECT_FLOAT_EQ(stage()->startTime, start);
    EXPECT_EQ(retries, 0);
}

TEST_F(EndTest, InterstitialSevenSecondsAfterTheLastKill) {
    engine::GameObject* host = engine::GameObject::create("Ads");
    // The host is made before loadStage, so it has to survive the scene change.
    engine::dontDestroyOnLoad(host);
    host->addComponent<VxAdsManager>();
    host->addComponent<AdsProbe>();
    loadStage(1, 3);
    runTo(5.f);
    stage()->skipIntro();
    runTo(6.f);
    stage()->startGame();
    // Passes the third of a second between the tap and play. One soldier then completes this
    // stage.
    runFor(0.4f);
    kill(GSC::kSoldierKill);
    const float last = now();
    auto* ads = engine::findObjectOfType<AdsProbe>();
    ASSERT_NE(ads, nullptr);
    // runTo counts from the stage's first frame, so sinceStart converts the kill's time. The two
    // runs bracket 7.1 s after it.
    runTo(sinceStart(last) + 7.09f);
    EXPECT_EQ(ads->log.count("showInterstitial"), 0);
    runTo(sinceStart(last) + 7.11f);
    ASSERT_EQ(ads->log.count("showInterstitial"), 1);
    EXPECT_EQ(ads->log.last("showInterstitial")->text, "LevelClear");
}

}  // namespace
