// From the gameplay scene's first frame to play: the start-up timeline, the environment and the
// organiser chosen from the selection, the briefing, the intro and the briefing tap.
#include "StageTestSupport.h"
#include "game/data/MissionReader.h"
#include "game/data/StoreManager.h"
#include "game/stage/EventManager.h"
#include "game/stage/ScoreManager.h"
#include "game/stage/StageEnvironment.h"

using namespace stagetest;
using engine::GameObject;
using engine::SceneManager;

namespace {

class StartupTest : public StageTest {
protected:
    // Game time of the first call of that name, from the first frame; -1 when none came.
    float at(const CallLog& log, const std::string& name) const {
        for (auto& c : log.calls) {
            if (c.name == name) return sinceStart(c.time);
        }
        return -1;
    }
    // Looks the object up on every call, so it needs a loaded stage and stays right after a
    // reload.
    FakePlayers& players() { return *find<FakePlayers>("Players"); }
};

// Checks each start-up step from both sides, just before its time and at it: the environment loads
// at 1.0 s, the chunks switch at 1.5 s, the player is placed at 2.0 s and the briefing shows at
// 2.9 s.
TEST_F(StartupTest, TimelineFromTheFirstFrame) {
    // Loading this scene first supplies the stage records, so the briefing below is the record's
    // text and not the organiser's own.
    SceneManager::loadNow("StageList");
    loadStage(1, 1);
    EXPECT_EQ(hud().log.count("showLoading"), 1);
    EXPECT_EQ(organiser()->gameObject()->name(), "Gate");
    EXPECT_TRUE(organiser()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(stage()->totalTime, 120);
    EXPECT_EQ(hud().log.last("setMissionStatsCount")->text, "0/8");

    runTo(0.99f);
    EXPECT_EQ(SceneManager::getSceneByName("Simple_Airport_Customized"), nullptr);
    runTo(1.0f);
    EXPECT_NE(SceneManager::getSceneByName("Simple_Airport_Customized"), nullptr);
    // Loaded is not yet active: the environment becomes the active scene only by the 2.0 s step,
    // checked further down.
    EXPECT_NE(SceneManager::getActiveScene()->name(), "Simple_Airport_Customized");

    runTo(1.49f);
    EXPECT_EQ(enemies(), 0);
    EXPECT_TRUE(GameObject::find("ChunkA"));
    runTo(1.5f);
    EXPECT_EQ(players().missiles, (std::vector<int>{2, 1, 0, 0, 0}));
    EXPECT_FALSE(GameObject::find("ChunkA"));
    EXPECT_TRUE(GameObject::find("ChunkB"));
    // The wave is looked for 0.04 s after the 1.5 s step, which leaves a few frames for the
    // spawning.
    runTo(1.54f);
    EXPECT_EQ(enemies(), 3);  // the first wave, spawned idle

    runTo(1.99f);
    EXPECT_EQ(players().log.count("setCurrentControllerId"), 0);
    runTo(2.0f);
    EXPECT_NEAR(at(players().log, "setCurrentControllerId"), 2.0f, 1e-3f);
    EXPECT_EQ(players().log.last("setControllerPosition")->text, "Gate");
    EXPECT_EQ(find<MessageCatcher>("Soldier")->log.last("setPath")->text, "P1");
    EXPECT_EQ(find<FakeLoadout>("Soldier")->log.count("setUnlockedGuns"), 1);  // no fixed loadout
    EXPECT_EQ(SceneManager::getActiveScene()->name(), "Simple_Airport_Customized");

    runTo(2.89f);
    EXPECT_EQ(hud().log.count("ShowDescriptionPanel"), 0);
    runTo(2.9f);
    EXPECT_NEAR(at(hud().log, "HideLoading"), 2.9f, 1e-3f);
    EXPECT_NEAR(at(hud().log, "ShowDescriptionPanel"), 2.9f, 1e-3f);
    EXPECT_EQ(hud().log.last("ShowDescriptionPanel")->text, "Clear the gate.");
    EXPECT_EQ(hud().log.count("ShowWithOutIntroPanel"), 1);
    EXPECT_FALSE(stage()->isGameStarted);
    // The briefing is up but nobody has tapped it, so the spawned enemies must still stand idle.
    for (FakeEnemy* e : engine::findObjectsOfType<FakeEnemy>()) EXPECT_EQ(e->walking, 0);
}

TEST_F(StartupTest, EnvironmentPerMissionAndStage) {
    struct Case {
        int mission, stage;
        const char* scene;
        bool active;
    };
    // Within mission 4 the stage decides the scene: stage 2 gets the mini environment, stage 3 the
    // industrial one. Whether the environment becomes active depends on the mission alone.
    const Case cases[] = {{1, 5, "Simple_Airport_Customized", true},
                          {2, 8, "industrial_fps", true},
                          {3, 1, "industrial_fps", true},
                          {4, 2, "FPS_Mini_Environement_1", true},
                          {4, 3, "industrial_fps", true},
                          {5, 1, "FPS_Mini_Environement_1", false},
                          {6, 0, "industrial_fps", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(StageEnvironment::sceneFor(c.mission, c.stage), c.scene) << c.mission << c.stage;
        EXPECT_EQ(StageEnvironment::becomesActive(c.mission), c.active) << c.mission;
    }
    // Mission 5 stage 1 in play: the environment loads beside the gameplay scene, which stays
    // the active one.
    loadStage(5, 1);
    EXPECT_EQ(stage()->sceneval, "FPS_Mini_Environement_1");
    runTo(2.0f);
    EXPECT_NE(SceneManager::getSceneByName("FPS_Mini_Environement_1"), nullptr);
    EXPECT_EQ(SceneManager::getActiveScene()->name(), "StagePlay");
}

TEST_F(StartupTest, EquippedArmourSetsItsPointsButIsNotWorn) {
    // The store's value of each armour.
    const std::pair<int, float> cases[] = {{-1, 100}, {0, 120}, {1, 140},
                                           {2, 160},  {3, 200}, {4, 100}};
    for (auto [index, points] : cases) {
        // Engine and preferences are both cleared, so no armour from an earlier case or test is
        // left equipped. Index -1 then leaves the preference unset, which must give 100 points.
        engine::Engine::reset();
        engine::Prefs::deleteAll();
        if (index >= 0) engine::Prefs::setInt("SelectedArmour", index);
        loadStage(1, 1);
        EXPECT_FLOAT_EQ(stage()->armourHealth, points) << index;
        EXPECT_FALSE(stage()->isArmourSelected) << index;
    }
}

// The stage is loaded without preparing a store or score manager; both must turn up on the host
// object, and the game controller must point to that same store manager.
TEST_F(StartupTest, MissingManagersAreMadeOnTheHostObject) {
    loadStage(1, 1);
    GameObject* host = GameObject::find("Managers");
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->getComponent<StoreManager>(), nullptr);
    EXPECT_NE(host->getComponent<ScoreManager>(), nullptr);
    EXPECT_EQ(GameController::Instance()->storeManager.get(), host->getComponent<StoreManager>());
}

// No stage records are loaded here, so the briefing falls back to the text the organiser carries.
TEST_F(StartupTest, WithoutTheStageListTheBriefingIsTheOrganisersText) {
    loadStage(1, 1);
    runTo(2.9f);
    ASSERT_EQ(hud().log.count("ShowDescriptionPanel"), 1);
    EXPECT_EQ(hud().log.last("ShowDescriptionPanel")->text, "Hold the gate");
}

TEST_F(StartupTest, IntroStagePlacesAndArmsThePlayerWhenTheIntroEnds) {
    // The selected stage counts from 1, so stage 3 takes the third entry, \"Watch the road.\"; the
    // other two entries are there to show up a wrong index.
    MissionReader::Instance()->ReadFromResources(
        R"({"Mission1": {"Stages": [{"stageBriefings": "one"}, {"stageBriefings": "two"},
            {"stageBriefings": "Watch the road."}]}})");
    loadStage(1, 3);
    // At 2.0 s an ordinary stage places its player; an intro stage must hold that back and show
    // the intro instead.
    runTo(2.0f);
    EXPECT_EQ(players().log.count("setCurrentControllerId"), 0);
    EXPECT_TRUE(GameObject::find("IntroScene"));
    EXPECT_TRUE(stage()->introInProgress);
    // The loading screen still goes at 2.9 s, but the briefing waits for the intro's end.
    runTo(2.9f);
    EXPECT_EQ(hud().log.count("HideLoading"), 1);
    EXPECT_EQ(hud().log.count("ShowDescriptionPanel"), 0);

    runTo(5.0f);
    stage()->skipIntro();
    stage()->skipIntro();  // the intro's own timer as well: counted once
    EXPECT_EQ(hud().log.count("ShowDescriptionPanel"), 1);
    EXPECT_EQ(hud().log.last("ShowDescriptionPanel")->text, "Watch the road.");
    EXPECT_EQ(find<MessageCatcher>("CamSwitch")->log.count("DoFade"), 1);
    EXPECT_EQ(players().currentId, 1);
    FakeLoadout* gunner = find<FakeLoadout>("Gunner");
    ASSERT_EQ(gunner->log.count("SetDefaultGuns"), 1);  // the stage's own controller is armed
    EXPECT_EQ(gunner->guns.front().gunId, 3);

    // The intro's objects outlive the skip by 1.5 s: skipped at 5.0 s, they are still there at
    // 6.49 s and gone at 6.51 s.
    runTo(6.49f);
    EXPECT_TRUE(GameObject::find("IntroScene"));
    runTo(6.51f);
    EXPECT_FALSE(GameObject::find("IntroScene"));
}

// The tap has two effects at different times: the event, the crosshair and the enemies' walking
// come at once, while isGameStarted turns true only about a third of a second later.
TEST_F(StartupTest, BriefingTapStartsPlayAfterAThirdOfASecond) {
    loadStage(1, 1);
    int started = 0;
    // The event is static and the callback holds a reference to a local, so the token has to be
    // unsubscribed before the test returns.
    const int token = EventManager::gameStarted.subscribe([&] { ++started; });
    runTo(3.0f);
    stage()->startGame();
    // The start time is that of the tap, not of the later moment when play begins to run.
    EXPECT_FLOAT_EQ(stage()->startTime, now());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(find<MessageCatcher>("Weapons")->log.count("showCrossHairFunc"), 1);
    for (FakeEnemy* e : engine::findObjectsOfType<FakeEnemy>()) EXPECT_EQ(e->walking, 1);

    // At 0.1 s after the tap play is not yet running, yet all three kills must be counted. The
    // further 0.3 s makes 0.4 s, past the delay.
    runFor(0.1f);
    kill(GameSceneController::kSoldierKill);
    kill(GameSceneController::kSoldierKill);
    kill(GameSceneController::kSoldierKill);  // the next wave's threshold, before play runs
    EXPECT_FALSE(stage()->isGameStarted);
    EXPECT_EQ(stage()->missionLocationProgress->listOfLocations[0].listOfTask[0], 3);
    runFor(0.3f);
    EXPECT_EQ(enemies(), 3);
    EXPECT_TRUE(stage()->isGameStarted);
    EventManager::gameStarted.unsubscribe(token);
}

}  // namespace
