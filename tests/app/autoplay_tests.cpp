// The autoplay bot on the shipped scenes, headless on the manual clock: it plays a stage by the
// HUD's buttons and the look axes alone, and it finds its way from the splash into a stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AutoPlay.h"
#include "app/GameApp.h"
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/data/GameController.h"
#include "game/data/MissionLocationTask.h"
#include "game/data/SingleLocationWaveMeta.h"
#include "game/setup/GameSetup.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/LevelOrganiser.h"
#include "tests/support/EngineTestSupport.h"

namespace {

constexpr float kDt = 1.f / 60;

GameController* gc() {
    return GameController::Instance();
}
GameSceneController* stage() {
    return gc()->gameSceneController.get();
}

// Kills the stage has counted, over every location.
int stageKills() {
    GameSceneController* s = stage();
    if (!s || !s->missionLocationProgress) return 0;
    int n = 0;
    for (const SingleLocationTask& loc : s->missionLocationProgress->listOfLocations) {
        for (int k : loc.listOfTask) n += k;
        n += loc.specialObjectiveTask;
    }
    return n;
}

// The soldier waves released so far in the current location.
int soldierWaves() {
    GameSceneController* s = stage();
    LevelOrganiser* org = s ? s->currentLevelMeta.get() : nullptr;
    return org && org->currentLocationMeta
               ? org->currentLocationMeta->soldierEnemiesMeta.currentWave
               : 0;
}

class AutoPlayRun : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        engine::Screen::setSize(1280, 720);
        engine::Resources::setAssetsRoot(GAME_ASSETS_DIR);
    }
    void TearDown() override {
        engine::Engine::reset();
        engine::Prefs::close();
    }
    engine::test::LogCapture log;
};

TEST_F(AutoPlayRun, TheBotShootsDownEnemiesOfStageOneTwoByTheHudAlone) {
    engine::Prefs::openInMemory();
    setupGame();
    engine::Random::seed(5);
    applySelection(parseOptions({"--mission", "1", "--stage", "2"}));
    AutoPlay::install({1, 2});
    ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
    int kills = 0, waves = 0;
    bool won = false;
    while (engine::Time::time() < 120 && !won) {
        engine::Engine::get().frame(kDt);
        kills = std::max(kills, stageKills());
        waves = std::max(waves, soldierWaves());
        won = stage() && stage()->isGameCompleted;
    }
    SCOPED_TRACE("kills " + std::to_string(kills) + ", waves " + std::to_string(waves) +
                 ", game time " + std::to_string(engine::Time::time()) +
                 ", bot: " + AutoPlay::doing());
    EXPECT_GT(AutoPlay::firePresses(), 0);
    EXPECT_GE(kills, 1);
    EXPECT_TRUE(won || waves >= 2) << "waves " << waves;
    EXPECT_TRUE(log.contains("AutoPlay :: stage: "));
}

}  // namespace

namespace {

TEST_F(AutoPlayRun, FromTheSplashTheBotGetsThroughTheMenuIntoAStageWithinAMinute) {
    engine::test::ScratchDir data;
    Options o = parseOptions(
        {"--headless", "--autoplay", "--seconds", "60", "--data-dir", data.path().string()});
    ASSERT_EQ(o.error, "");
    ASSERT_EQ(runGame(o), 0);
    ASSERT_NE(stage(), nullptr) << AutoPlay::doing();
    EXPECT_TRUE(stage()->isGameStarted) << AutoPlay::doing();
    EXPECT_EQ(gc()->SelectedMission, 1);
    // Stage 1, or the next one once the bot has won it (Next loads it).
    EXPECT_GE(gc()->SelectedLevel, 1);
    EXPECT_LE(gc()->SelectedLevel, 2);
    // The way a finger goes: main menu, mission 1, its first stage, the store, the briefing.
    const std::vector<std::string> taps = AutoPlay::taps();
    size_t at = 0;
    for (const char* control : {"MainMenuCanvas/Screens/MainMenu/Play",
                                "MainMenuCanvas/Screens/MissionSelection/Missions/Mission1",
                                "MainMenuCanvas/Screens/LevelSelection/Maps/Map1/Stage1",
                                "MainMenuCanvas/Screens/Store/Continue", "GameplayHUD/Briefing"}) {
        while (at < taps.size() && taps[at] != control) ++at;
        EXPECT_LT(at, taps.size()) << "never tapped " << control;
    }
    EXPECT_TRUE(log.contains("AutoPlay :: stage: "));
}

}  // namespace
