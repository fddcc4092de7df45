// Whole stages through the HUD, worked by finger (UiDriver) on the shipped gameplay scene with
// the shipped HUD: the briefing tap, play, kills, the stage-complete screen and the next stage;
// and death, a paid continue, death again, the failure screen and a replay. Kills and hits
// come from the stage's own entry points, as the enemies deliver them.
#include <nlohmann/json.hpp>

#include "HudTestKit.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/checks/StageContentValidator.h"
#include "game/data/SingleLocationTask.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/KillTally.h"

using namespace hudtest;
using engine::Time;
using engine::UiDriver;

namespace {

constexpr const char* kHudTemplate = "HUD/GameplayHUD";

// The game's scenes, with the HUD placed in the gameplay scene when it is not there yet.
void copyScenes(const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    for (auto& entry : fs::directory_iterator(fs::path(GAME_ASSETS_DIR) / "scenes")) {
        fs::path target = to / "scenes" / entry.path().filename();
        if (entry.path().stem() != "GamePlayNewFPS") {
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
            continue;
        }
        std::ifstream in(entry.path());
        nlohmann::json scene = nlohmann::json::parse(in);
        if (scene.dump().find(kHudTemplate) == std::string::npos) {
            auto& objects = scene["objects"];
            nlohmann::json hud = nlohmann::json::object();
            hud["template"] = kHudTemplate;
            hud["name"] = "GameplayHUD";
            objects.insert(objects.begin(), hud);
        }
        std::ofstream(target) << scene.dump(1);
    }
}

}  // namespace

class HudFlow : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        StageContentValidator::prepare();
        registerHudTypes();
        copyScenes(engine::Resources::assetsRoot());
        makeManagers();
        engine::Prefs::setString("unlockedMissions", "1_2");
        gc()->SelectedMission = 1;
        gc()->SelectedLevel = 2;  // no intro on this stage
        frame();
    }
    static GameSceneController* stage() { return gc()->gameSceneController.get(); }
    static bool shown(const std::string& path) { return engine::GameObject::find(path) != nullptr; }
    // Frames until `path` is shown, at most `seconds` of stage time.
    static bool waitFor(const std::string& path, float seconds) {
        float until = Time::time() + seconds;
        while (!shown(path) && Time::time() < until) frame();
        return shown(path);
    }
    // Tapped like a finger would: press, release, the frame after.
    static void tap(const std::string& path) {
        ASSERT_TRUE(UiDriver::isClickable(path)) << path;
        UiDriver::click(path);
        UiDriver::runUntilIdle();
    }
    // From the scene's load to play running.
    void playStage() {
        ASSERT_TRUE(waitFor("GameplayHUD/Briefing", 4)) << "no briefing: " << dumpLog();
        frame();
        tap("GameplayHUD/Briefing");
        EXPECT_FALSE(shown("GameplayHUD/Briefing"));
        run(0.4f);
        ASSERT_TRUE(stage()->isGameStarted);
    }
    // Reports the kills that clear the current location, as its enemies would.
    void clearLocation() {
        GameSceneController* s = stage();
        int here = s->missionLocationProgress->currentLocation;
        SingleLocationTask target = *s->missionLocationTasks->getLocationWithIndex(here);
        SingleLocationTask done = *s->missionLocationProgress->getLocationWithIndex(here);
        for (int i = done.listOfTask[KillTally::kSoldier];
             i < target.listOfTask[KillTally::kSoldier]; ++i) {
            s->IncrementEnemiesCountWithTypeNew(GameSceneController::kSoldierKill, i % 3 == 0);
            frame();
        }
        for (int i = KillTally::vehicles(done); i < KillTally::vehicles(target); ++i) {
            s->IncrementEnemiesCountWithTypeNew(GameSceneController::kVehicleKill, 0);
            frame();
        }
        for (int i = done.specialObjectiveTask; i < target.specialObjectiveTask; ++i) {
            s->IncrementEnemiesCountWithTypeNew(GameSceneController::kSpecialKill, 0);
            frame();
        }
    }
    // Warnings that name an exception or a dead reference: faults, not refusals.
    std::string exceptions() const {
        std::string out;
        for (auto& w : warnings) {
            if (w.find("xception") != std::string::npos ||
                w.find("reference") != std::string::npos) {
                out += w + "\n";
            }
        }
        return out;
    }
    std::string dumpLog() const {
        std::string out;
        for (auto& l : lines) out += l + "\n";
        return out;
    }
    int loads(const std::string& scene) const {
        return int(std::count(loaded.begin(), loaded.end(), scene));
    }
};

TEST_F(HudFlow, BriefingPlayKillsStageCompleteNextStage) {
    ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
    playStage();
    for (int guard = 0; guard < 10 && !stage()->isGameCompleted; ++guard) {
        clearLocation();
        run(3.5f);  // the next location comes 3 s after one is cleared
    }
    ASSERT_TRUE(stage()->isGameCompleted);
    ASSERT_TRUE(waitFor("GameplayHUD/LevelComplete", 6));
    EXPECT_EQ(engine::Prefs::getString("unlockedMissions", ""), "1_3");
    EXPECT_GT(wallet->GetTotalCashCount(), 0);
    ASSERT_TRUE(waitFor("GameplayHUD/LevelComplete/CompleteRoot", 10));
    run(1);  // the buttons slide in
    EXPECT_GE(ads->count("interstitial:LevelClear"), 1);
    EXPECT_EQ(exceptions(), "");
    tap("GameplayHUD/LevelComplete/CompleteRoot/Buttons/Next");
    EXPECT_EQ(gc()->SelectedLevel, 3);
    EXPECT_EQ(ads->log.back(), "interstitial:Next");
    frame();
    EXPECT_EQ(loads("GamePlayNewFPS"), 2);
    ASSERT_TRUE(waitFor("GameplayHUD/Briefing", 4));  // stage 3's briefing
    EXPECT_EQ(engine::GameObject::find("GameplayHUD/Briefing/TopBar/Stage")
                  ->getComponent<engine::Text>()
                  ->text(),
              "3");
}

TEST_F(HudFlow, DeathContinueDeathFailureReplay) {
    ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
    playStage();
    wallet->addCash(600);
    stage()->SetPlayersHealth(150);
    ASSERT_TRUE(waitFor("GameplayHUD/Retry", 1));
    tap("GameplayHUD/Retry/Box/Cash");
    EXPECT_FALSE(shown("GameplayHUD/Retry"));
    EXPECT_FALSE(stage()->isGameOver);
    EXPECT_EQ(wallet->GetTotalCashCount(), 100);
    run(1);
    stage()->SetPlayersHealth(150);
    ASSERT_TRUE(waitFor("GameplayHUD/Retry", 1));
    tap("GameplayHUD/Retry/Box/Cancel");
    EXPECT_TRUE(shown("GameplayHUD/Fader"));
    ASSERT_TRUE(waitFor("GameplayHUD/LevelFailed", 3));
    EXPECT_EQ(engine::GameObject::find("GameplayHUD/LevelFailed/FailedText")
                  ->getComponent<engine::Text>()
                  ->text(),
              "The terrorists are strong enough, fight with some plan!!");
    tap("GameplayHUD/LevelFailed/Replay");
    EXPECT_EQ(ads->log.back(), "interstitial:Replay");
    frame();
    EXPECT_EQ(loads("GamePlayNewFPS"), 2);
    EXPECT_EQ(gc()->SelectedLevel, 2);
    playStage();  // the same stage again, from its briefing
    EXPECT_FALSE(stage()->isGameOver);
    EXPECT_EQ(exceptions(), "");
}

// Death, the continue window refused, the failure screen's paid continue: play comes back and
// the stage can still be won.
TEST_F(HudFlow, FailureScreenContinueBringsPlayBackToAWin) {
    ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
    playStage();
    wallet->addCash(1500);
    stage()->SetPlayersHealth(150);
    ASSERT_TRUE(waitFor("GameplayHUD/Retry", 1));
    tap("GameplayHUD/Retry/Box/Cancel");
    ASSERT_TRUE(waitFor("GameplayHUD/LevelFailed", 3));
    tap("GameplayHUD/LevelFailed/ContinueCash");
    EXPECT_FALSE(shown("GameplayHUD/LevelFailed"));
    EXPECT_FALSE(shown("GameplayHUD/Fader"));
    EXPECT_FALSE(stage()->isGameOver);
    EXPECT_EQ(wallet->GetTotalCashCount(), 500);
    for (int guard = 0; guard < 10 && !stage()->isGameCompleted; ++guard) {
        clearLocation();
        run(3.5f);
    }
    EXPECT_TRUE(stage()->isGameCompleted);
    EXPECT_TRUE(waitFor("GameplayHUD/LevelComplete", 6));
    EXPECT_EQ(engine::Prefs::getString("unlockedMissions", ""), "1_3");
    EXPECT_EQ(exceptions(), "");
}
