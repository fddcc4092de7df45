// `game --tap`: the shipped menu brought to a screen by taps given in order, as a finger would.
#include <gtest/gtest.h>

#include "app/ScriptedTaps.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/setup/GameSetup.h"
#include "tests/support/EngineTestSupport.h"

namespace {

bool shown(const char* path) {
    engine::GameObject* g = engine::GameObject::find(path);
    return g && g->activeInHierarchy();
}

TEST(ScriptedTaps, TapsEachControlInOrderOnceItCanBeTapped) {
    engine::test::LogCapture log;
    engine::Engine::reset();
    engine::Screen::setSize(1280, 720);
    engine::Resources::setAssetsRoot(GAME_ASSETS_DIR);
    engine::Prefs::openInMemory();
    setupGame();
    // Play lies under the first-run welcome until its OK is tapped: a finger taps OK first.
    ScriptedTaps::install(
        {"MainMenuCanvas/FreeCashScreen/Box/OK", "MainMenuCanvas/Screens/MainMenu/Play"});
    ASSERT_TRUE(engine::SceneManager::loadNow("MainMenuNew"));
    const double until = engine::Time::realtimeSinceStartup() + 8;
    while (!shown("MainMenuCanvas/Screens/MissionSelection") &&
           engine::Time::realtimeSinceStartup() < until)
        engine::Engine::get().frame(1.f / 60);
    EXPECT_TRUE(shown("MainMenuCanvas/Screens/MissionSelection"));
    EXPECT_FALSE(shown("MainMenuCanvas/FreeCashScreen"));
    EXPECT_TRUE(log.contains("ScriptedTaps :: tapped MainMenuCanvas/FreeCashScreen/Box/OK"));
    EXPECT_TRUE(log.contains("ScriptedTaps :: tapped MainMenuCanvas/Screens/MainMenu/Play"));
    EXPECT_FALSE(log.contains("skipped"));
    engine::Engine::reset();
    engine::Prefs::close();
}

}  // namespace
