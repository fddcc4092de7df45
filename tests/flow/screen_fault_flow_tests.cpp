// The stage's screens worked by finger on the shipped gameplay scene: the briefing's and the
// pause screen's look-sensitivity sliders, and a not-enough-cash refusal in the continue window.
#include <algorithm>

#include "StageFlowKit.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/data/Constants.h"
#include "game/player/TouchLook.h"

namespace {

using engine::UiDriver;

class ScreenFaultFlow : public StageFlow {
protected:
    // Stage 4 is played at the mounted gun, whose look rig takes the sensitivity setting.
    void SetUp() override {
        StageFlow::SetUp();
        engine::Prefs::setString("unlockedMissions", "1_4");
        gc()->SelectedLevel = 4;
    }
    // Loaded, briefed and tapped into play, whatever the stage's controller.
    void startStage() {
        ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
        for (int i = 0; i < 600 && !shown("GameplayHUD/Briefing"); ++i) frame();
        ASSERT_TRUE(shown("GameplayHUD/Briefing"));
        run(2.5f);
        tap("GameplayHUD/Briefing");
        run(0.4f);
        ASSERT_TRUE(stage()->isGameStarted);
    }
    static void tap(const std::string& path) {
        ASSERT_TRUE(UiDriver::click(path)) << path;
        UiDriver::runUntilIdle(kDt);
    }
    // The look rig the player turns with.
    static TouchLook* look() {
        auto rigs = engine::findObjectsOfType<TouchLook>();
        return rigs.empty() ? nullptr : rigs.front();
    }
    static float slider(const std::string& path) {
        return engine::GameObject::find(path)->getComponent<engine::Slider>()->value();
    }
};

// Touching the briefing's slider, by a tap or by a drag along it, only moves the slider; the
// briefing stays until it is tapped elsewhere, and play starts with the setting chosen.
TEST_F(ScreenFaultFlow, TheBriefingSliderSetsTheLookWithoutStartingPlay) {
    const std::string bar = "GameplayHUD/Briefing/Sensitivity";
    ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
    for (int i = 0; i < 600 && !shown("GameplayHUD/Briefing"); ++i) frame();
    ASSERT_TRUE(shown("GameplayHUD/Briefing"));
    run(2.5f);  // the briefing's parts slide in
    const float before = Constants::getSensitivity();
    tap(bar);  // the middle of the track
    EXPECT_TRUE(shown("GameplayHUD/Briefing")) << "a tap on the slider started play";
    EXPECT_FALSE(stage()->isGameStarted);
    ASSERT_TRUE(UiDriver::drag(bar, {-150, 0}, 8));
    UiDriver::runUntilIdle(kDt);
    EXPECT_TRUE(shown("GameplayHUD/Briefing")) << "a drag on the slider started play";
    EXPECT_FALSE(stage()->isGameStarted);
    const float chosen = Constants::getSensitivity();
    EXPECT_NEAR(chosen, slider(bar) + 0.5f, 1e-4f);
    EXPECT_LT(chosen, before);

    tap("GameplayHUD/Briefing");
    run(0.4f);
    ASSERT_TRUE(stage()->isGameStarted);
    ASSERT_NE(look(), nullptr);
    EXPECT_NEAR(look()->settingsSensitivity, TouchLook::clampedSetting(chosen), 1e-4f);
}

// The pause screen's slider changes the look at once, for the rest of this stage.
TEST_F(ScreenFaultFlow, ThePauseSliderChangesTheLookAtOnce) {
    startStage();
    ASSERT_NE(look(), nullptr);
    const float before = look()->sensitivityX;
    tap("GameplayHUD/Status/Pause");
    ASSERT_TRUE(shown("GameplayHUD/Pause"));
    ASSERT_TRUE(UiDriver::drag("GameplayHUD/Pause/Sensitivity", {-190, 0}, 8));
    UiDriver::runUntilIdle(kDt);
    EXPECT_NEAR(look()->settingsSensitivity, 0.54f, 0.02f);  // near the slider's low end
    EXPECT_NEAR(look()->sensitivityX, before * look()->settingsSensitivity, 1e-3f);
    tap("GameplayHUD/Pause/Resume");
    run(0.2f);
    EXPECT_NEAR(look()->settingsSensitivity, 0.54f, 0.02f);
}

// A continue refused for want of cash (stage 2, on foot), the window left to run out, the failure
// screen's continue paid: on the next loss the continue window's Cash is there to tap again.
TEST_F(ScreenFaultFlow, ARefusedContinueLeavesNoPanelForTheNextLoss) {
    gc()->SelectedLevel = 2;
    playStage();
    stage()->SetPlayersHealth(150);
    for (int i = 0; i < 120 && !shown("GameplayHUD/Retry"); ++i) frame();
    ASSERT_TRUE(shown("GameplayHUD/Retry"));
    tap("GameplayHUD/Retry/Box/Cash");  // no cash yet
    ASSERT_TRUE(shown("GameplayHUD/Retry/NotEnoughCashUI(Clone)"));
    EXPECT_FALSE(UiDriver::isClickable("GameplayHUD/Retry/Box/Cash"));  // the refusal covers it
    for (int i = 0; i < 600 && !shown("GameplayHUD/LevelFailed"); ++i) frame();
    ASSERT_TRUE(shown("GameplayHUD/LevelFailed"));
    gc()->storeManager->addCash(1500);  // a video watched elsewhere, say
    run(1);
    tap("GameplayHUD/LevelFailed/ContinueCash");
    ASSERT_FALSE(stage()->isGameOver);
    EXPECT_EQ(cash(), 500);
    run(1);
    stage()->SetPlayersHealth(150);
    for (int i = 0; i < 120 && !shown("GameplayHUD/Retry"); ++i) frame();
    ASSERT_TRUE(shown("GameplayHUD/Retry"));
    EXPECT_FALSE(shown("GameplayHUD/Retry/NotEnoughCashUI(Clone)"));
    tap("GameplayHUD/Retry/Box/Cash");
    EXPECT_FALSE(shown("GameplayHUD/Retry"));
    EXPECT_FALSE(stage()->isGameOver);
    EXPECT_EQ(cash(), 0);
}

}  // namespace
