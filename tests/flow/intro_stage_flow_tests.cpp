// A stage that opens with its intro flight: once the intro ends the soldier holds his gun.
#include "StageFlowKit.h"
#include "engine/graphics/Camera.h"
#include "game/hud/UIController.h"

namespace {

class IntroStageFlow : public StageFlow {
protected:
    static engine::GameObject* shownWeapon() {
        auto* sel = soldier() ? soldier()->getComponentInChildren<weaponselector>(true) : nullptr;
        if (!sel) return nullptr;
        for (auto& w : sel->Weapons) {
            if (w && w->activeSelf()) return w.get();
        }
        return nullptr;
    }
};

TEST_F(IntroStageFlow, SoldierHoldsHisGunAfterTheIntroEndsByTimerOrSkip) {
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "timer");
        TearDown();
        SetUp();
        gc()->SelectedLevel = 1;  // the intro stage
        ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
        run(3.5f);  // the loading panel has gone: the intro and its skip button show
        ASSERT_TRUE(stage()->introInProgress);
        if (skip) engine::findObjectOfType<UIController>()->ButtonClicks("SkipIntro");
        for (int i = 0; i < 1200 && stage()->introInProgress; ++i) frame();
        ASSERT_FALSE(stage()->introInProgress);
        for (int i = 0; i < 400 && !shown("GameplayHUD/Briefing"); ++i) frame();
        ASSERT_TRUE(shown("GameplayHUD/Briefing"));
        frame();
        ASSERT_TRUE(engine::UiDriver::click("GameplayHUD/Briefing"));
        engine::UiDriver::runUntilIdle(kDt);
        run(2.0f);
        ASSERT_TRUE(stage()->isGameStarted);
        ASSERT_NE(soldier(), nullptr);
        ASSERT_TRUE(soldier()->activeInHierarchy());
        EXPECT_NE(shownWeapon(), nullptr);
    }
}

// The camera the screen shows: the last one drawn.
std::string onScreen() {
    const auto cams = engine::Camera::allCameras();
    return cams.empty() ? std::string() : cams.back()->gameObject()->name();
}

// Left to play out, the intro flies over the first location and then cuts to the view from
// the player's start down the location until the intro ends.
TEST_F(IntroStageFlow, TheIntroFlightCutsToTheViewFromTheStartBeforeItEnds) {
    gc()->SelectedLevel = 1;
    ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
    run(3.5f);
    ASSERT_TRUE(stage()->introInProgress);
    EXPECT_EQ(onScreen(), "IntroCamera");
    std::string last = onScreen();
    float cutAt = 0;
    for (int i = 0; i < 60 * 10 && stage()->introInProgress; ++i) {
        frame();
        if (onScreen() != last && cutAt == 0) cutAt = engine::Time::time();
        if (stage()->introInProgress) last = onScreen();
    }
    EXPECT_EQ(last, "IntroWatchCamera") << "the intro ended on another view";
    EXPECT_GT(cutAt, 5.0f) << "the flight was cut short";
    const engine::Transform* watch = engine::GameObject::find("IntroWatchCamera")->transform();
    EXPECT_GT(watch->forward().z, 0.9f) << "it does not look down the location";
}

// The skip button shows over the intro flight and a tap on it ends the intro long before the
// flight's own timer; it is gone with the intro and the briefing is up.
TEST_F(IntroStageFlow, SkipButtonShowsDuringTheIntroAndATapSkipsIt) {
    constexpr const char* kSkip = "GameplayHUD/IntroPanel/Skip";
    gc()->SelectedLevel = 1;
    ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
    for (int i = 0; i < 400 && !shown(kSkip); ++i) frame();
    ASSERT_TRUE(shown(kSkip));
    ASSERT_TRUE(stage()->introInProgress);
    EXPECT_FALSE(shown("GameplayHUD/Briefing"));
    frame();
    ASSERT_TRUE(engine::UiDriver::click(kSkip));
    engine::UiDriver::runUntilIdle(kDt);
    EXPECT_FALSE(stage()->introInProgress);
    EXPECT_FALSE(shown(kSkip));
    for (int i = 0; i < 60 && !shown("GameplayHUD/Briefing"); ++i) frame();
    EXPECT_TRUE(shown("GameplayHUD/Briefing"));
    EXPECT_LT(engine::Time::time(), 6.0f);  // well before the 11 s flight would have ended it
}

}  // namespace
