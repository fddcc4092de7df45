// The stage's screens: the briefing, the screen router, the pause screen, the continue window
// and the failure screen, on the manual clock with the stage controller behind them.
#include "HudWorld.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "game/data/Constants.h"
#include "game/hud/CongratsUIController.h"
#include "game/hud/LevelDescriptionPanel.h"
#include "game/hud/LevelFailedUI.h"
#include "game/hud/RetryUIController.h"

using namespace hudtest;
using engine::Time;

// Drives the shipped screens through the fixture's stage, wallet and ads. The lookups search by
// path on each call, so the helpers hold no pointer when a test rebuilds the world half way. The
// object and component asked for must exist, since the result is used unchecked.
class HudScreens : public HudWorld {
protected:
    RetryUIController* retry() { return find("Retry")->getComponent<RetryUIController>(); }
    LevelFailedUI* failed() { return find("LevelFailed")->getComponent<LevelFailedUI>(); }
    float timerFill() {
        return find("Retry/Box/Timer")->getComponent<engine::Image>()->fillAmount();
    }
    // Play, then a loss by health or by time; the continue window opens 0.1 s later.
    void lose(int mode) {
        // A second loss in the same test finds play already started and skips this, so the state
        // left by the first continue is kept.
        if (!stage->isGameStarted) startPlay();
        // The number works as a hit and not as the health to set: 500 ends a stage whose player
        // has 100.
        if (mode == 1) stage->SetPlayersHealth(500);
        // Moving the start back makes play look 400 s older without running those frames, so the
        // stage's limit has to be shorter than that.
        if (mode == 2) stage->startTime -= 400;  // the clock runs out on the next frame
        // The window opens after 0.1 s, so it has already been open for about 0.05 s when this
        // returns.
        run(0.15f);
    }
    // Counts exact names, so passing a "(Clone)" name tells how many copies were spawned under the
    // object, not merely that one exists.
    int count(engine::GameObject* under, const std::string& name) {
        int n = 0;
        under->visit(false, [&](const engine::GameObject* g) {
            n += g->name() == name;
            return true;
        });
        return n;
    }
};

TEST_F(HudScreens, BriefingShowsTheStageAndStartsPlayOnItsTap) {
    // The level and the sensitivity are set before the panel is shown, because the panel takes its
    // stage number and slider position from them.
    gc()->SelectedLevel = 4;
    Constants::setSensitivity(1.25f);
    receiver<MouseLooking>("Soldier look");
    hud->ShowDescriptionPanel("Clear the airfield.");
    frame();
    EXPECT_TRUE(shown("Briefing"));
    EXPECT_EQ(find("Briefing/Description")->getComponent<engine::Text>()->text(),
              "Clear the airfield.");
    EXPECT_EQ(find("Briefing/TopBar/Stage")->getComponent<engine::Text>()->text(), "4");
    auto* slider = find("Briefing/Sensitivity")->getComponent<engine::Slider>();
    // The slider runs 0.5 below the stored sensitivity: 1.25 shows as 0.75, and further down a
    // slider at 0.3 stores 0.8.
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_FLOAT_EQ(Constants::getSensitivity(), 1.25f);  // showing it stores nothing
    EXPECT_FALSE(find("Briefing/Description")->getComponent<engine::Text>()->enabled());
    run(0.85f);
    EXPECT_TRUE(find("Briefing/Description")->getComponent<engine::Text>()->enabled());
    run(1.4f);
    // By now about 2.25 s have passed and both pieces have finished sliding in, so exact resting
    // positions can be compared.
    EXPECT_FLOAT_EQ(
        find("Briefing/TapToContinue")->getComponent<engine::RectTransform>()->anchoredPosition().x,
        -158);
    EXPECT_FLOAT_EQ(find("Briefing/LevelNumberScale")
                        ->getComponent<engine::RectTransform>()
                        ->anchoredPosition()
                        .x,
                    65);
    slider->setValue(0.3f);
    EXPECT_FLOAT_EQ(Constants::getSensitivity(), 0.8f);
    hud->hideDescriptionpanel();
    EXPECT_FALSE(shown("Briefing"));
    // The new sensitivity goes out as one message when the panel closes; the receiver made at the
    // top is there to hear it.
    EXPECT_EQ(heardCount("setSettingsSensitivity"), 1);
    EXPECT_FALSE(stage->isGameStarted);
    run(0.35f);
    EXPECT_TRUE(stage->isGameStarted);  // 0.3 s after the tap
}

TEST_F(HudScreens, RouterLoadsScenesAndAsksForInterstitialsInOrder) {
    struct Case {
        const char* action;
        std::string interstitial;
        bool loadingAtAd;
        std::string scene;
        float timeScaleAfter;
    };
    std::vector<Case> table = {
        {"Replay", "interstitial:Replay", true, "GamePlayNewFPS", 1},
        {"Next", "interstitial:Next", false, "GamePlayNewFPS", 1},
        {"Menu", "interstitial:Home", false, "MainMenuNew", 0},  // the menu sets it itself
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.action);
        // Each row needs an untouched stage, ad log and scene list. The extra pair keeps the
        // framework's own SetUp and TearDown balanced.
        TearDown();
        SetUp();
        bool loadingAtAd = false;
        // Samples the loading screen at the moment the ad is asked for. Looking after the click
        // could not tell which of the two came first.
        ads->onInterstitial = [&](const std::string&) { loadingAtAd = shown("Loading"); };
        startPlay();
        hud->ButtonClicks("Pause");
        find("Pause")->getComponent<PauseUI>()->UIClicks(c.action);
        // The whole log is compared, so a second ad request would fail the row too.
        EXPECT_EQ(ads->log, std::vector<std::string>{c.interstitial});
        EXPECT_EQ(loadingAtAd, c.loadingAtAd);
        // Read before the next frame, while the old scene is still there: Replay and Next have let
        // time run again, while Menu leaves it stopped.
        EXPECT_EQ(Time::timeScale(), c.timeScaleAfter);
        frame();
        EXPECT_EQ(loaded, std::vector<std::string>{c.scene});
    }
}

TEST_F(HudScreens, ResumeAndStoreFromTheScreens) {
    startPlay();
    hud->ButtonClicks("Pause");
    auto* pause = find("Pause")->getComponent<PauseUI>();
    int stores = 0;
    // The request is random, so it is counted over many presses. An even chance gives 20 of 40
    // with a deviation of about 3.2, which puts both limits below some 3.5 deviations away.
    for (int i = 0; i < 40; ++i) {
        pause->UIClicks("Store");
        EXPECT_TRUE(shown("Store"));
        hud->hideStore();
        stores += ads->count("interstitial:Store");
        // Cleared every round, otherwise the next count would add the earlier requests again.
        ads->log.clear();
    }
    EXPECT_GT(stores, 8);  // about half the presses ask for one
    EXPECT_LT(stores, 32);
    hud->ButtonClicks("Pause");
    pause->UIClicks("Resume");
    EXPECT_FALSE(shown("Pause"));
    EXPECT_EQ(Time::timeScale(), 1);
}

// The pause screen's three game links go to the platform layer, in order.
TEST_F(HudScreens, PauseScreenLinksOpenThroughThePlatform) {
    // Has to come before the presses, as the opened addresses are read back from the platform
    // layer.
    engine::Platform::install();
    startPlay();
    hud->ButtonClicks("Pause");
    auto* pause = find("Pause")->getComponent<PauseUI>();
    pause->Game1Pressed();
    pause->Game2Pressed();
    pause->Game3Pressed();
    EXPECT_EQ(engine::Platform::openedUrls(),
              (std::vector<std::string>{Constants::HOT_GAME_LINK1(), Constants::HOT_GAME_LINK2(),
                                        Constants::HOT_GAME_LINK3()}));
}

TEST_F(HudScreens, ContinueWindowCountsFiveSecondsThenTheFailureScreenFollows) {
    lose(1);
    ASSERT_TRUE(shown("Retry"));
    EXPECT_EQ(find("Retry/Box/Detail")->getComponent<engine::Text>()->text(),
              "Out of Health, Enemies attacked on you badly");
    // Times are measured from the window's own opening stamp, so the delay inside lose() does not
    // shift the checks.
    const float opened = retry()->windowActiveTime;
    EXPECT_GT(timerFill(), 0.95f);
    runUntil(opened + 2.5f);
    EXPECT_NEAR(timerFill(), 0.5f, 0.02f);
    // 4.95 s and 5.05 s stand close on either side of the five-second limit.
    runUntil(opened + 4.95f);
    EXPECT_TRUE(shown("Retry"));
    runUntil(opened + 5.05f);
    EXPECT_FALSE(shown("Retry"));  // 5 s
    EXPECT_TRUE(shown("Fader"));
    EXPECT_TRUE(stage->isFinalGameOver());
    // Read about 0.05 s after the window shut, so the failure screen is due near closed + 2.45,
    // between the two times checked below.
    const float closed = Time::time();
    runUntil(closed + 2.4f);
    EXPECT_FALSE(shown("LevelFailed"));
    runUntil(closed + 2.55f);
    EXPECT_TRUE(shown("LevelFailed"));  // 2.5 s later
    EXPECT_EQ(find("LevelFailed/FailedText")->getComponent<engine::Text>()->text(),
              "The terrorists are strong enough, fight with some plan!!");
    EXPECT_FALSE(shown("Controls/Controller0"));
}

TEST_F(HudScreens, TheContinueWindowsTimerStandsWhilePaused) {
    lose(2);
    EXPECT_EQ(find("Retry/Box/Detail")->getComponent<engine::Text>()->text(), "Times Up !!!");
    run(1);
    Time::setTimeScale(0, "test");
    run(3);
    // About 1.05 s of the 5 were used before the pause, which leaves 0.79. Had the paused 3 s
    // counted, the bar would be near 0.19.
    EXPECT_NEAR(timerFill(), 0.8f, 0.02f);
    Time::setTimeScale(1, "test");
}

TEST_F(HudScreens, PayingTheContinueResumesPlay) {
    lose(1);
    // One short of the price of 500: the refusal must leave the window open and the game lost.
    wallet->addCash(499);
    retry()->retryPressed();
    EXPECT_TRUE(shown("Retry"));
    EXPECT_EQ(count(find("Retry"), "NotEnoughCashUI(Clone)"), 1);
    EXPECT_TRUE(stage->isGameOver);
    // Brings the balance to exactly 500, which is enough; the wallet then ends at zero.
    wallet->addCash(1);
    run(1);  // the timer goes on meanwhile
    retry()->retryPressed();
    EXPECT_FALSE(shown("Retry"));
    EXPECT_FALSE(stage->isGameOver);
    EXPECT_EQ(wallet->GetTotalCashCount(), 0);
    EXPECT_FLOAT_EQ(stage->PlayerHealth, 100);
    run(5);
    EXPECT_FALSE(shown("LevelFailed"));
}

TEST_F(HudScreens, AContinueAfterTimeUpGivesOneHundredSecondsMore) {
    // Set before play starts so that the clock can run out within the test.
    stage->totalTime = 5;
    startPlay();
    run(5);  // the clock runs out
    ASSERT_TRUE(shown("Retry"));
    run(1);
    wallet->addCash(500);
    // Taken after a second in the window. With a loss at 5 s, the continue should leave about 5 -
    // 100 + 0.1 = -94.9, so the elapsed time may go below zero.
    float elapsedBefore = stage->elapsedTime;
    retry()->retryPressed();
    frame();
    // The window's seconds do not count, and 100 s are added.
    // (The 0.1 s between the loss and the window still counts.)
    EXPECT_NEAR(stage->elapsedTime, elapsedBefore - 100 + 0.1f, 0.05f);
    EXPECT_FALSE(stage->isGameOver);
}

TEST_F(HudScreens, AVideoContinueResumesPlayOnlyWhileTheWindowIsOpen) {
    lose(1);
    // Only placement 2 has a video, so the log shows placement 1 asked first and then the
    // fallback.
    ads->ready = {2};
    retry()->ContinueWithVideo();
    EXPECT_EQ(ads->log, (std::vector<std::string>{"show:1", "show:2", "started:2"}));
    ads->complete();
    EXPECT_FALSE(stage->isGameOver);
    EXPECT_FALSE(shown("Retry"));
    // A second loss; this time the video ends after the bar ran out.
    lose(1);
    retry()->ContinueWithVideo();
    // The window's timer goes on while the video plays, so it closes before the reward arrives.
    run(5.1f);
    EXPECT_TRUE(stage->isFinalGameOver());
    ads->complete();  // nobody is waiting for it any more
    EXPECT_TRUE(stage->isGameOver);
    run(2.6f);
    EXPECT_TRUE(shown("LevelFailed"));
}

TEST_F(HudScreens, NoVideoForTheContinueFloatsARefusal) {
    lose(1);
    retry()->ContinueWithVideo();
    EXPECT_EQ(ads->log, (std::vector<std::string>{"show:1", "show:2"}));
    // No callback may stay behind after a refusal, or a video completed later could grant this
    // continue.
    EXPECT_FALSE(ads->rewardedVideoCB);
    EXPECT_EQ(count(find("Retry"), "NotEnoughAnimatedText(Clone)"), 1);
    EXPECT_TRUE(stage->isGameOver);
}

TEST_F(HudScreens, FailureTextsByMode) {
    const std::vector<std::string> texts = {
        "The terrorists are strong enough, fight with some plan!!", "You run out of Time!!",
        "You have to save animals, not to kill by your own!!",
        "You could not save other animals from Beasts!!", "Objectives not achieved!!"};
    for (int mode = 1; mode <= 5; ++mode) {
        stage->gameOverMode = mode;
        // Called again without hiding the screen in between, so each call has to refresh the text
        // for the mode just set.
        hud->ShowLevelFailedUI();
        EXPECT_EQ(find("LevelFailed/FailedText")->getComponent<engine::Text>()->text(),
                  texts[mode - 1]);
    }
}

// The failure screen's continue goes back into play as the continue window's does, and takes
// its price only when the stage takes the continue.
TEST_F(HudScreens, FailureScreenContinuePaysOnlyForPlayThatGoesOn) {
    wallet->addCash(2500);
    lose(1);
    // Hiding the window directly, where cancel() would begin the final failure sequence, tests the
    // continue before the loss is final.
    retry()->gameObject()->setActive(false);  // as if refused, before the failure sequence
    hud->ShowLevelFailedUI();
    // The first continue on this screen costs 1000: 2500 becomes 1500, which no longer covers the
    // second price of 2000.
    failed()->ContinueWithCashOrGold();
    EXPECT_FALSE(stage->isGameOver);
    EXPECT_FALSE(shown("LevelFailed"));
    EXPECT_FALSE(shown("Fader"));
    EXPECT_EQ(wallet->GetTotalCashCount(), 1500);
    lose(1);
    retry()->gameObject()->setActive(false);
    hud->ShowLevelFailedUI();
    failed()->ContinueWithCashOrGold();  // 2000 now
    EXPECT_EQ(count(find("LevelFailed"), "NotEnoughCashUI(Clone)"), 1);
    EXPECT_EQ(wallet->GetTotalCashCount(), 1500);
    EXPECT_TRUE(stage->isGameOver);
}

// After the whole failure sequence the screen's continue still brings play back, paid once;
// a loss the stage cannot undo (an animal killed) sells nothing.
TEST_F(HudScreens, AfterTheFailureSequenceAContinueResumesPlayOnce) {
    wallet->addCash(5000);
    lose(1);
    // Ends the window at once instead of waiting out its five seconds; 2.6 s then covers the 2.5 s
    // before the failure screen.
    retry()->cancel();
    run(2.6f);
    ASSERT_TRUE(shown("LevelFailed"));
    ASSERT_TRUE(stage->isFinalGameOver());
    failed()->ContinueWithCashOrGold();
    EXPECT_EQ(wallet->GetTotalCashCount(), 4000);
    EXPECT_FALSE(stage->isGameOver);
    EXPECT_FALSE(stage->isFinalGameOver());
    EXPECT_FLOAT_EQ(stage->PlayerHealth, 100);
    EXPECT_FALSE(shown("LevelFailed"));
    EXPECT_FALSE(shown("Fader"));
    // Lost again and left to the failure screen: a completed video resumes play too.
    lose(1);
    retry()->cancel();
    run(2.6f);
    ASSERT_TRUE(shown("LevelFailed"));
    ads->ready = {1};
    // The reward arrives inside the call, so no separate complete() is needed.
    ads->completeAtOnce = true;
    failed()->ContinueWithVideo();
    EXPECT_FALSE(stage->isGameOver);
    EXPECT_FALSE(shown("LevelFailed"));
    EXPECT_EQ(wallet->GetTotalCashCount(), 4000);
    // Killing an animal loses for good.
    ads->completeAtOnce = false;
    // Mode 3 is the loss that cannot be undone. Both the continue and the payment must be refused,
    // so the balance stays at 4000.
    stage->GameOver(3);
    stage->gameOverMode = 3;
    run(2.6f);
    hud->ShowLevelFailedUI();
    failed()->ContinueWithCashOrGold();
    EXPECT_EQ(wallet->GetTotalCashCount(), 4000);
    EXPECT_TRUE(shown("LevelFailed"));
    EXPECT_TRUE(stage->isGameOver);
}

TEST_F(HudScreens, FailureScreenBonusVideoPaysFiveHundred) {
    lose(1);
    retry()->cancel();
    run(2.6f);
    // The bonus asks placement 2 before 1, the reverse of the continue's order. It stops at the
    // first one ready, so 3 is not asked.
    ads->ready = {1, 3};
    failed()->WatchVideo();
    EXPECT_EQ(ads->log, (std::vector<std::string>{"show:2", "show:1", "started:1"}));
    ads->complete();
    EXPECT_EQ(wallet->GetTotalCashCount(), 500);
    engine::GameObject* window = find("PopUps/CongratsScreen(Clone)");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getComponent<CongratsUIController>()->reward->text(), "500");
    // With nothing ready, the same button leaves no callback and floats the refusal among the
    // pop-ups.
    ads->ready.clear();
    failed()->WatchVideo();
    EXPECT_FALSE(ads->rewardedVideoCB);
    EXPECT_TRUE(shown("PopUps/NotEnoughAnimatedText(Clone)"));
}
