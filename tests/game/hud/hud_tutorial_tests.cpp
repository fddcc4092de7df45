// The tutorial overlay on the shipped HUD: eleven hints over their controls, each waiting with
// the stage paused, taps timed on the real clock, completion stored at the last step.
#include "HudWorld.h"
#include "engine/core/Time.h"
#include "engine/ui/TouchButton.h"
#include "game/data/Constants.h"
#include "game/hud/TutorialUIController.h"

using namespace hudtest;
using engine::Time;

class HudTutorial : public HudWorld {
protected:
    void SetUp() override {
        HudWorld::SetUp();
        hud->WeaponSwitcher(1);  // the soldier's controls are the tutorial's targets
        tutorial = find("Tutorial")->getComponent<TutorialUIController>();
    }
    int hintsShown() {
        int n = 0;
        for (auto& s : tutorial->steps) n += s->activeSelf();
        return n;
    }
    int targetsShown() {
        int n = 0;
        for (auto& t : tutorial->stepsTarget) n += t->activeSelf();
        return n;
    }
    TutorialUIController* tutorial = nullptr;
};

TEST_F(HudTutorial, ElevenStepsEachPausedUntilTappedThenCompleted) {
    ASSERT_EQ(tutorial->steps.size(), 11u);
    ASSERT_EQ(tutorial->stepsTarget.size(), 11u);
    run(0.5f);
    tutorial->ShowTutorial();
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(tutorial->steps[0]->activeSelf());
    EXPECT_TRUE(tutorial->stepsTarget[0]->activeSelf());
    EXPECT_EQ(targetsShown(), 1);
    for (int k = 1; k <= 11; ++k) {
        SCOPED_TRACE(k);
        run(0.5f);  // real time passes while paused
        tutorial->ClickAt("Step" + std::to_string(k));
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_FALSE(tutorial->steps[size_t(k - 1)]->activeSelf());
        EXPECT_EQ(tutorial->id, k);
        run(0.1f);
        if (k < 11) {
            EXPECT_TRUE(tutorial->steps[size_t(k)]->activeSelf());
            EXPECT_TRUE(tutorial->stepsTarget[size_t(k)]->activeSelf());
            EXPECT_EQ(targetsShown(), 1);
            EXPECT_EQ(Time::timeScale(), 0);  // the next step waits paused
        }
    }
    EXPECT_TRUE(Constants::isTutorialCompleted());
    EXPECT_EQ(targetsShown(), 11);
    EXPECT_EQ(hintsShown(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(find("Controls/Controller1/Fire")
                    ->getComponent<engine::TouchButton>()
                    ->disableWhenTouchScreenInactive());
}

TEST_F(HudTutorial, TapsCloserThanFourTenthsOfASecondAreIgnored) {
    run(0.5f);
    tutorial->ShowTutorial();
    run(0.5f);
    tutorial->ClickAt("Step1");
    run(0.1f);
    run(0.2f);  // 0.3 s after the first tap
    tutorial->ClickAt("Step2");
    EXPECT_EQ(tutorial->id, 1);
    EXPECT_TRUE(tutorial->steps[1]->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);  // every tap resumes, even an ignored one
    run(0.2f);
    tutorial->ClickAt("Step2");
    EXPECT_EQ(tutorial->id, 2);
}

TEST_F(HudTutorial, UnknownActionsAndStoredStepsOutsideTheTutorial) {
    run(0.5f);
    tutorial->ShowTutorial();
    run(0.5f);
    tutorial->ClickAt("Step12");
    EXPECT_EQ(targetsShown(), 0);  // as wired: every control is hidden and no step follows
    EXPECT_EQ(hintsShown(), 1);
    EXPECT_TRUE(logged("TutorialUIController :: ClickAt : unknown action Step12"));
    for (int stored : {0, 12}) {
        SCOPED_TRACE(stored);
        tutorial->EnableBtns();
        Constants::SetCurrentTutorialStep(stored);
        tutorial->ShowTutorial();
        EXPECT_EQ(targetsShown(), 11);  // nothing hidden, nothing paused
        EXPECT_EQ(Time::timeScale(), 1);
    }
    Constants::SetCurrentTutorialStep(4);
    tutorial->ShowTutorial();
    EXPECT_TRUE(tutorial->steps[3]->activeSelf());
}
