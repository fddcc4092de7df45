// The location cut-scene, the stage intro and the special targets, on the manual clock: first
// the components on their own, then on the shipped gameplay scene.
#include "SceneTestSupport.h"
#include "StageFakes.h"
#include "engine/graphics/Camera.h"
#include "engine/tween/PathFollower.h"
#include "engine/tween/WaypointPath.h"
#include "game/data/GameController.h"
#include "game/hud/LevelDescriptionPanel.h"
#include "game/hud/UIController.h"
#include "game/stage/CameraSwitch.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/IntroCharacterMovement.h"
#include "game/stage/LevelCameraAnimationController.h"
#include "game/stage/LevelOrganiser.h"
#include "game/stage/SpecialTaskObject.h"

namespace scenetest {
namespace {

// Counts the times the object it sits on is shown.
class ShowCounter : public engine::Behaviour {
public:
    // Storing the time instead of a bare count lets a test check both how often and when the
    // object was shown.
    void onEnable() override { times.push_back(engine::Time::time()); }
    std::vector<float> times;
};

// Takes what CameraSwitch sends its own object.
class FadeCatcher : public engine::Behaviour {
public:
    // Binds the method under its name so that a message sent by name can reach it. SetUp registers
    // the class for the same reason.
    static void bind(engine::ClassInfo<FadeCatcher>& c) {
        c.method("FadeIN", &FadeCatcher::FadeIN);
    }
    void FadeIN() { times.push_back(engine::Time::time()); }
    std::vector<float> times;
};

class CutSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::registerClass<FadeCatcher>();
    }
    // A stage controller that only answers calls: no timeline of its own.
    GameSceneController* quietStage(LevelOrganiser* organiser) {
        auto* go = engine::GameObject::create("Stage");
        // The order matters: the component is added to an inactive object and disabled before the
        // object is activated, so it is not live and enabled even for a moment.
        go->setActive(false);
        auto* stage = go->addComponent<GameSceneController>();
        stage->setEnabled(false);
        go->setActive(true);
        stage->currentLevelMeta = engine::Ref<LevelOrganiser>(organiser);
        return stage;
    }
    // An organiser whose one location has a path of three points along +Z from `from`.
    LevelOrganiser* organiserWithPath(engine::Vec3 from, bool withPath = true) {
        // The organiser is handed back inactive. cutScene adds its own component to the same
        // object and activates it once everything is wired.
        auto* go = engine::GameObject::create("Organiser");
        go->setActive(false);
        auto* org = go->addComponent<LevelOrganiser>();
        SingleLocationWaveMeta loc;
        if (withPath) {
            auto* path =
                engine::GameObject::create("CutPath")->addComponent<engine::WaypointPath>();
            // The three points lie 4 units apart, which makes a path of 8 units.
            path->setPoints({from, from + engine::Vec3(0, 0, 4), from + engine::Vec3(0, 0, 8)});
            // Without a path this list stays empty, and that is the condition the skipping test
            // relies on.
            loc.playerLevelMeta.path = {engine::Ref<engine::GameObject>(path->gameObject())};
        }
        org->locationWavesMeta.locationsMeta = {loc};
        org->locationWavesMeta.totalLocations = 1;
        return org;
    }
    LevelCameraAnimationController* cutScene(LevelOrganiser* org) {
        auto* walker = engine::GameObject::create("Walker");
        walker->setActive(false);
        // At 1.6 units a second the 8-unit path takes 8 / 1.6 = 5 s, as long as the cut-scene
        // itself.
        walker->addComponent<engine::PathFollower>()->setSpeed(1.6f);
        walker->addComponent<IntroCharacterMovement>();
        auto* cam = engine::GameObject::create("CutCamera");
        cam->setActive(false);
        cam->addComponent<engine::Camera>();
        auto* cut = org->gameObject()->addComponent<LevelCameraAnimationController>();
        cut->listOfObjects = {engine::Ref<engine::GameObject>(walker)};
        cut->cam = engine::Ref<engine::GameObject>(cam);
        // Activation comes last, so the organiser's components wake with the walker and the camera
        // already assigned.
        org->gameObject()->setActive(true);
        return cut;
    }
};

TEST_F(CutSceneTest, CharacterWalksTheClearedLocationsPathForFiveSeconds) {
    LevelOrganiser* org = organiserWithPath({10, 0, 0});
    LevelCameraAnimationController* cut = cutScene(org);
    quietStage(org);
    engine::GameObject* walker = cut->listOfObjects[0].get();
    engine::GameObject* cam = cut->cam.get();
    // Two units behind the first path point, so the camera check can tell the walker's own
    // position from the start of the path.
    walker->transform()->setPosition({10, 0, -2});
    cut->setAnimation();
    EXPECT_TRUE(walker->activeSelf());
    EXPECT_TRUE(cam->activeSelf());
    EXPECT_EQ(cam->transform()->position(), engine::Vec3(10, 0, -2));  // where the walker stood
    // 4.9 s and then 0.2 s more bracket the five-second end from both sides.
    runFor(4.9f);
    EXPECT_TRUE(walker->activeSelf());
    EXPECT_GT(walker->transform()->position().z, 4);  // on its way along the path
    runFor(0.2f);
    EXPECT_FALSE(walker->activeSelf());
    EXPECT_FALSE(cam->activeSelf());
}

TEST_F(CutSceneTest, CutSceneWithoutPathOrCharacterIsSkipped) {
    for (bool withPath : {false, true}) {
        SCOPED_TRACE(withPath);
        // Each pass needs an empty engine and a fresh log capture, or the objects and messages of
        // the first pass would spoil the count of one in the second.
        engine::Engine::reset();
        Lines lines;
        LevelOrganiser* org = organiserWithPath({0, 0, 0}, withPath);
        LevelCameraAnimationController* cut = cutScene(org);
        // Each pass lacks exactly one thing: the first has a walker but no path, the second a path
        // but no walker.
        if (withPath) cut->listOfObjects.clear();
        cut->setAnimation();
        EXPECT_EQ(
            lines.count("LevelCameraAnimationController :: setAnimation : no character or no path"),
            1);
        EXPECT_FALSE(cut->cam->activeSelf());
    }
}

TEST_F(CutSceneTest, CameraSwitchHandsOverThenAsksForTheFade) {
    auto* go = engine::GameObject::create("Switch");
    auto* a = engine::GameObject::create("CamA")->addComponent<engine::Camera>();
    auto* b = engine::GameObject::create("CamB")->addComponent<engine::Camera>();
    auto* sw = go->addComponent<CameraSwitch>();
    auto* fade = go->addComponent<FadeCatcher>();
    sw->cam1 = engine::Ref<engine::Camera>(a);
    sw->cam2 = engine::Ref<engine::Camera>(b);
    // One frame lets the switch settle its starting state, with cam1 on and cam2 off, before the
    // handover is tested.
    frame();
    EXPECT_TRUE(a->enabled());
    EXPECT_FALSE(b->enabled());
    const float t = now();
    sw->switch2Cam2();
    EXPECT_FALSE(a->enabled());
    EXPECT_TRUE(b->enabled());
    // The cameras change at once but the fade request comes 2 s later. Nothing may have arrived at
    // 1.9 s, and exactly one call by 2.1 s.
    runFor(1.9f);
    EXPECT_TRUE(fade->times.empty());
    runFor(0.2f);
    ASSERT_EQ(fade->times.size(), 1u);
    EXPECT_NEAR(fade->times[0] - t, 2, 0.02f);
}

// ---- on the shipped gameplay scene -------------------------------------------------------------

class StageSceneTest : public CutSceneTest {
protected:
    // The scene's own HUD; its briefing panel counts its showings.
    void load(int mission, int stage) {
        GameController::Instance()->SelectedMission = mission;
        GameController::Instance()->SelectedLevel = stage;
        ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
        hud_ = engine::findObjectOfType<UIController>();
        ASSERT_TRUE(hud_ && hud_->descriptionPanel);
        // The panel is still hidden here, so the list stays empty until the briefing really opens.
        briefing_ = hud_->descriptionPanel->addComponent<ShowCounter>();
        frame();
        // Taken after the first frame. Times given to runTo count from this point, not from the
        // start of the load.
        t0_ = now();
    }
    // Runs to a moment counted from the load, where runFor runs for a length: runTo(2.95f)
    // followed by runTo(3.3f) adds only 0.35 s. A frame is taken only if its full 0.01 s still
    // fits, and the small extra term absorbs float rounding.
    void runTo(float t) {
        while (now() + 0.01f <= t0_ + t + 1e-4f) {
            // Comparing the flag on both sides of the frame catches the very frame in which the
            // intro ends. An intro ended between two runTo calls is not recorded.
            const bool before = stage()->introInProgress;
            frame();
            if (before && !stage()->introInProgress) introEnded_ = now();
        }
    }
    static GameSceneController* stage() {
        return GameController::Instance()->gameSceneController.get();
    }
    std::string briefingText() const {
        auto* panel = hud_->descriptionPanel->getComponent<LevelDescriptionPanel>();
        // Gives an empty string when the panel or its text is absent, so the comparison fails with
        // a message instead of a crash.
        return panel && panel->descriptionText ? panel->descriptionText->text() : "";
    }
    UIController* hud_ = nullptr;
    ShowCounter* briefing_ = nullptr;
    float t0_ = 0;
    // Negative until runTo sees an intro end, so it can't be mistaken for a real time.
    float introEnded_ = -1;
};

TEST_F(StageSceneTest, IntroLeftAloneEndsElevenSecondsInAndTheBriefingFollows) {
    load(1, 1);
    // The intro is running by about 2 s after the load. Its eleven seconds then end at 13 s, which
    // the checks at 12.9 and 13.1 s enclose.
    runTo(2.05f);
    ASSERT_TRUE(stage()->introInProgress);
    engine::GameObject* intro = stage()->introSceneObject.get();
    ASSERT_TRUE(intro && intro->activeInHierarchy());
    auto* camera = intro->getComponentInChildren<engine::PathFollower>();
    ASSERT_TRUE(camera);
    engine::Vec3 before = camera->transform()->position();
    runTo(12.9f);
    EXPECT_GT(glm::length(camera->transform()->position() - before), 20);  // the flight is on
    EXPECT_TRUE(stage()->introInProgress);
    EXPECT_TRUE(briefing_->times.empty());
    runTo(13.1f);
    EXPECT_FALSE(stage()->introInProgress);
    EXPECT_NEAR(introEnded_ - t0_, 13.0f, 0.05f);
    ASSERT_EQ(briefing_->times.size(), 1u);
    EXPECT_EQ(briefingText(), "Scout the airfield perimeter and take out the sentries.");
    // The intro ends at 13 s and its object goes 1.5 s later, at 14.5 s, so 14.6 s is just past
    // the removal.
    runTo(14.6f);
    EXPECT_FALSE(stage()->introSceneObject);  // 1.5 s after the skip
}

// The player's skip shortly before the timer: the timer finds the intro over and stays quiet.
TEST_F(StageSceneTest, IntroSkippedJustBeforeItsTimerEndsOnce) {
    load(1, 1);
    runTo(12.5f);
    hud_->ButtonClicks("SkipIntro");
    EXPECT_FALSE(stage()->introInProgress);
    // Runs past 13 s, when the timer would have fired. A second ending would show the briefing
    // again and make the count 2.
    runTo(13.5f);
    EXPECT_EQ(briefing_->times.size(), 1u);
}

TEST_F(StageSceneTest, ClearingACutSceneLocationWalksItsCharacterThenPlayGoesOn) {
    load(1, 4);
    runTo(2.95f);
    stage()->startGame();
    runTo(3.3f);
    ASSERT_TRUE(stage()->isGameStarted);
    auto* cut = stage()->currentLevelMeta->getComponent<LevelCameraAnimationController>();
    ASSERT_TRUE(cut);
    engine::GameObject* walker = cut->listOfObjects[0].get();
    const int soldiers = stage()
                             ->currentLevelMeta->locationWavesMeta.locationsMeta[0]
                             .soldierEnemiesMeta.enemiesCount;
    // The reports go in without a frame between them, so the location clears at a single moment
    // and the time taken next is exact.
    for (int i = 0; i < soldiers; ++i) stage()->IncrementEnemiesCountWithTypeNew(0, 0);
    const float cleared = now();
    runFor(2.9f);
    EXPECT_FALSE(walker->activeSelf());  // the "Location Cleared" popup comes first
    runFor(0.2f);
    ASSERT_TRUE(walker->activeSelf());
    EXPECT_TRUE(cut->cam->activeSelf());
    // The stage has already moved on to the second location when the walk through the cleared one
    // begins.
    EXPECT_EQ(stage()->currentLevelMeta->locationWavesMeta.currentLocationId, 2);
    const engine::Vec3 start = walker->transform()->position();
    while (walker->activeSelf() && now() - cleared < 10) frame();
    // Three seconds of popup and five of walking. The loop above gives up at 10 s, so a walker
    // that stays on fails here instead of hanging.
    EXPECT_NEAR(now() - cleared, 3 + 5, 0.05f);
    EXPECT_FALSE(cut->cam->activeSelf());
    EXPECT_GT(glm::length(walker->transform()->position() - start), 3);
    EXPECT_FALSE(stage()->isGameCompleted);
}

// A destroyed target counts once, however often it is hit afterwards.
TEST_F(StageSceneTest, SpecialTargetCountsOnceWhenItsHealthRunsOut) {
    load(1, 1);
    runTo(2.95f);
    stage()->skipIntro();
    stage()->startGame();
    runTo(3.3f);
    auto* target = engine::GameObject::create("Target")->addComponent<SpecialTaskObject>();
    target->health = 150;
    // Looks the counter up afresh at each call, so the value compared is the one after the latest
    // hit.
    auto special = [] {
        return stage()->missionLocationProgress->getCurrentLocation()->specialObjectiveTask;
    };
    target->ApplyDamage(100);
    EXPECT_EQ(special(), 0);
    EXPECT_FLOAT_EQ(target->health, 50);
    // The second hit takes 50 down to 0, not to -50, and this is the hit that counts. The third
    // finds the target destroyed and changes nothing.
    target->ApplyDamage(100);
    EXPECT_EQ(special(), 1);
    EXPECT_FLOAT_EQ(target->health, 0);
    target->ApplyDamage(100);
    EXPECT_EQ(special(), 1);
    EXPECT_TRUE(target->isDestroyed());
}

}  // namespace
}  // namespace scenetest
