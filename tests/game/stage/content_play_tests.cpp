// The shipped stages played through by kill reports alone: every wave of every location is
// released from the shipped templates, each location clears, and the stage is won.
#include "SceneTestSupport.h"
#include "StageFakes.h"
#include "game/data/GameController.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/LevelOrganiser.h"

namespace scenetest {
namespace {

struct PlayCase {
    int mission, stage;
};

class ContentPlayTest : public SceneTest, public ::testing::WithParamInterface<PlayCase> {
protected:
    static GameSceneController* stage() {
        return GameController::Instance()->gameSceneController.get();
    }
    static int spawned() { return int(engine::GameObject::findGameObjectsWithTag("Enemy").size()); }
    void kill(int type) {
        stage()->IncrementEnemiesCountWithTypeNew(type, 0);
        runFor(0.1f);
    }
};

TEST_P(ContentPlayTest, EveryWaveComesAndTheStageIsWon) {
    const PlayCase c = GetParam();
    auto* hud = engine::GameObject::create("HUD");
    hud->addComponent<stagetest::FakeHud>();
    engine::dontDestroyOnLoad(hud);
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
    int released = 0;
    for (size_t l = 0; l < waves.locationsMeta.size(); ++l) {
        SCOPED_TRACE("location " + std::to_string(l + 1));
        const SingleLocationWaveMeta& loc = waves.locationsMeta[l];
        for (int i = 0; i < loc.soldierEnemiesMeta.enemiesCount; ++i) kill(0);
        for (int i = 0; i < loc.HeliParams.enemiesCount; ++i) kill(2);
        released += loc.totalCount;
        EXPECT_EQ(spawned(), released);  // all of this location's waves came
        if (l + 1 < waves.locationsMeta.size()) {
            EXPECT_FALSE(stage()->isGameCompleted);
            runFor(3.2f);  // the location-cleared sequence moves on
        }
    }
    EXPECT_EQ(spawned(), total);  // every wave of every kind was released
    EXPECT_TRUE(stage()->isGameCompleted);
    EXPECT_EQ(lines.errors(), 0);
}

std::vector<PlayCase> everyStage() {
    std::vector<PlayCase> out;
    for (int m = 1; m <= 5; ++m) {
        for (int s = 1; s <= 8; ++s) out.push_back({m, s});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ContentPlayTest, ::testing::ValuesIn(everyStage()),
                         [](const ::testing::TestParamInfo<PlayCase>& info) {
                             return "Mission" + std::to_string(info.param.mission) + "Stage" +
                                    std::to_string(info.param.stage);
                         });

}  // namespace
}  // namespace scenetest
