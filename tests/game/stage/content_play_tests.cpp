// The shipped stages played through by kill reports alone: every wave of every location is
// released from the shipped templates, each location clears, and the stage is won. And a stage
// lost, by health and by time, through the continue window to the failure screen.
#include "SceneTestSupport.h"
#include "engine/ui/Text.h"
#include "game/data/GameController.h"
#include "game/data/SingleLocationTask.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/LevelOrganiser.h"
#include "game/stage/SpecialTaskObject.h"

namespace scenetest {
namespace {

// Both numbers count from 1 and are written as they stand into SelectedMission and SelectedLevel,
// so {3, 7} plays the seventh stage of the third mission.
struct PlayCase {
    int mission, stage;
};

class ContentPlayTest : public SceneTest, public ::testing::WithParamInterface<PlayCase> {
protected:
    static GameSceneController* stage() {
        return GameController::Instance()->gameSceneController.get();
    }
    // Wave enemies only: the stage's animals wear the same tag from the start.
    static int spawned() {
        int n = 0;
        for (engine::GameObject* e : engine::GameObject::findGameObjectsWithTag("Enemy"))
            n += e->getComponent("AnimalController") ? 0 : 1;
        return n;
    }
    // The stage's enemies are alerted and fire from the start: the player outlasts them here,
    // where only the waves are looked at.
    void kill(int type) {
        stage()->PlayerHealth = 100;
        stage()->IncrementEnemiesCountWithTypeNew(type, 0);
        runFor(0.1f);
    }
};

TEST_P(ContentPlayTest, EveryWaveComesAndTheStageIsWon) {
    const PlayCase c = GetParam();
    GameController::Instance()->SelectedMission = c.mission;
    GameController::Instance()->SelectedLevel = c.stage;
    Lines lines;
    ASSERT_TRUE(engine::SceneManager::loadNow(StageContentValidator::kGamePlayScene));
    runFor(2.95f);
    if (stage()->introInProgress) stage()->skipIntro();
    stage()->startGame();
    runFor(0.35f);
    ASSERT_TRUE(stage()->isGameStarted);
    const LocationWavesMeta& waves = stage()->currentLevelMeta->locationWavesMeta;
    const int total = waves.totalLevelEnemies;
    // Gun emplacements stand from the start, placed with the stage; special targets are
    // objectives too but no enemies.
    int placed = -int(engine::findObjectsOfType<SpecialTaskObject>().size());
    for (const SingleLocationWaveMeta& loc : waves.locationsMeta) placed += loc.objectiveTaskCount;
    int released = placed, hunted = 0;
    for (size_t l = 0; l < waves.locationsMeta.size(); ++l) {
        SCOPED_TRACE("location " + std::to_string(l + 1));
        const SingleLocationWaveMeta& loc = waves.locationsMeta[l];
        for (int i = 0; i < loc.soldierEnemiesMeta.enemiesCount; ++i) kill(0);
        for (int i = 0; i < loc.HeliParams.enemiesCount; ++i) kill(2);
        for (int i = 0; i < loc.animalTaskCount; ++i) kill(3);  // the hunt's prize animals
        hunted += loc.animalTaskCount;
        for (int i = 0; i < loc.objectiveTaskCount; ++i) kill(5);  // its gun emplacements
        released += loc.totalCount;
        EXPECT_EQ(spawned(), released);  // all of this location's waves came
        if (l + 1 < waves.locationsMeta.size()) {
            EXPECT_FALSE(stage()->isGameCompleted);
            for (int i = 0; i < 32; ++i) {  // the location-cleared sequence moves on
                stage()->PlayerHealth = 100;
                runFor(0.1f);
            }
        }
    }
    EXPECT_EQ(spawned() + hunted, total + placed);  // every wave of every kind was released
    EXPECT_TRUE(stage()->isGameCompleted);
    EXPECT_EQ(lines.errors(), 0);
}

// 1: health ran out, 2: time ran out.
class ContentLossTest : public SceneTest, public ::testing::WithParamInterface<int> {
protected:
    static GameSceneController* stage() {
        return GameController::Instance()->gameSceneController.get();
    }
    static bool shown(const std::string& path) { return engine::GameObject::find(path) != nullptr; }
    // Entry 0 of the task list is the one that a type 0 kill report raises, which the test
    // confirms with a single report.
    static int soldiersKilled() {
        return stage()->missionLocationProgress->getCurrentLocation()->listOfTask[0];
    }
};

TEST_P(ContentLossTest, LostStageGoesThroughTheContinueWindowToTheFailureScreen) {
    const int mode = GetParam();
    engine::Prefs::setString("unlockedMissions", "1_2");
    GameController::Instance()->SelectedMission = 1;
    GameController::Instance()->SelectedLevel = 2;
    Lines lines;
    ASSERT_TRUE(engine::SceneManager::loadNow(StageContentValidator::kGamePlayScene));
    runFor(2.95f);
    ASSERT_TRUE(shown("GameplayHUD/Briefing"));
    stage()->startGame();
    runFor(0.35f);
    ASSERT_TRUE(stage()->isGameStarted);
    stage()->IncrementEnemiesCountWithTypeNew(0, 0);
    runFor(0.1f);
    ASSERT_EQ(soldiersKilled(), 1);
    if (mode == 1) {
        for (int i = 0; i < 20 && !stage()->isGameOver; ++i) {
            stage()->SetPlayersHealth(30);
            runFor(0.05f);
        }
    } else {
        // The clock runs out on a player who outlasts the enemies' fire.
        for (float t = 0; t < stage()->totalTime + 0.5f && !stage()->isGameOver; t += 0.5f) {
            stage()->PlayerHealth = 100;
            runFor(0.5f, 0.05f);
        }
    }
    ASSERT_TRUE(stage()->isGameOver);
    EXPECT_EQ(stage()->gameOverMode, mode);
    runFor(0.2f);
    EXPECT_TRUE(shown("GameplayHUD/Retry"));
    EXPECT_FALSE(stage()->isFinalGameOver());
    runFor(5.0f);  // the continue window runs out
    EXPECT_TRUE(stage()->isFinalGameOver());
    EXPECT_FALSE(shown("GameplayHUD/Retry"));
    runFor(2.7f);
    ASSERT_TRUE(shown("GameplayHUD/LevelFailed"));
    EXPECT_EQ(engine::GameObject::find("GameplayHUD/LevelFailed/FailedText")
                  ->getComponent<engine::Text>()
                  ->text(),
              mode == 1 ? "The terrorists are strong enough, fight with some plan!!"
                        : "You run out of Time!!");
    EXPECT_TRUE(stage()->isGameOver);
    EXPECT_FALSE(stage()->isGameCompleted);
    EXPECT_EQ(engine::Prefs::getString("unlockedMissions", ""), "1_2");  // nothing unlocked
    EXPECT_EQ(lines.errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ContentLossTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? std::string("Health") : std::string("Time");
                         });

// Five missions of eight stages give 40 cases, the same number the content validator test expects.
// A new mission or stage is played only if these bounds grow with it.
std::vector<PlayCase> everyStage() {
    std::vector<PlayCase> out;
    for (int m = 1; m <= 5; ++m) {
        for (int s = 1; s <= 8; ++s) out.push_back({m, s});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ContentPlayTest, ::testing::ValuesIn(everyStage()),
                         [](const ::testing::TestParamInfo<PlayCase>& info) {
                             // The pair of numbers makes each name unique, as GoogleTest requires,
                             // and a failure then reads as Mission3Stage7 rather than as an index.
                             return "Mission" + std::to_string(info.param.mission) + "Stage" +
                                    std::to_string(info.param.stage);
                         });

}  // namespace
}  // namespace scenetest
