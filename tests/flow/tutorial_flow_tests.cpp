// A new player's first stage: after the intro and the briefing the tutorial walks through the
// HUD, paused, one control at a time; once tapped through it never comes back.
#include "StageFlowKit.h"
#include "game/data/Constants.h"

namespace {

constexpr const char* kSkip = "GameplayHUD/IntroPanel/Skip";

class TutorialFlow : public StageFlow {
protected:
    // From the scene's load to play running on the campaign's first stage, by finger.
    void playFirstStage() {
        gc()->SelectedLevel = 1;
        ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
        for (int i = 0; i < 400 && !shown(kSkip); ++i) frame();
        frame();
        ASSERT_TRUE(engine::UiDriver::click(kSkip));
        engine::UiDriver::runUntilIdle(kDt);
        for (int i = 0; i < 400 && !shown("GameplayHUD/Briefing"); ++i) frame();
        frame();
        ASSERT_TRUE(engine::UiDriver::click("GameplayHUD/Briefing"));
        engine::UiDriver::runUntilIdle(kDt);
    }
    static std::string step(int k) { return "GameplayHUD/Tutorial/Step" + std::to_string(k); }
};

TEST_F(TutorialFlow, FirstStageTeachesTheHudOnceAndNeverAgain) {
    playFirstStage();
    run(1.5f);
    ASSERT_TRUE(shown(step(1))) << "no tutorial on the first stage";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the stage runs on under the tutorial";
    EXPECT_TRUE(shown(kFire));
    EXPECT_FALSE(shown("GameplayHUD/Controls/Controller1/Reload"))
        << "a later step's control shows";
    for (int k = 1; k <= 11; ++k) {
        ASSERT_TRUE(shown(step(k))) << "step " << k;
        frame();
        ASSERT_TRUE(engine::UiDriver::click(step(k))) << "step " << k;
        engine::UiDriver::runUntilIdle(kDt);
        run(0.5f);
        EXPECT_FALSE(shown(step(k))) << "step " << k << " stays after its tap";
    }
    EXPECT_TRUE(Constants::isTutorialCompleted());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(shown(kFire));
    EXPECT_TRUE(shown("GameplayHUD/Controls/Controller1/Reload"));

    // The same stage played again: play goes on untaught.
    playFirstStage();
    run(2.0f);
    EXPECT_FALSE(shown(step(1)));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
