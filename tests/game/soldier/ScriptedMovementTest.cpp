/*
 * Moves a player by script in simulated time: a stepper goes between listed positions, ducks and
 * stands, and a rider follows a waypoint path. Smaller tests cover gun switching, footstep events
 * and renderer layers. The fixtures wire components on a sleeping object and wake it; the tests
 * then send messages or call methods and advance the engine in 0.02 s frames. The engine is one
 * shared instance, so each test starts from a reset, and a test that rebuilds its stepper resets
 * again first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../../support/EngineTestSupport.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/tween/PathFollower.h"
#include "engine/tween/WaypointPath.h"
#include "game/player/AnimationEventReceiver.h"
#include "game/player/AnimationPrepare.h"
#include "game/player/PlayerAnimationHandler.h"
#include "game/player/PlayerEventListener.h"
#include "game/player/PlayerMovementAnimationController.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/SetUpRenderers.h"

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float kDt = 0.02f;

void run(float seconds) {
    engine::Engine::get().run(seconds, kDt);
}

GameObject* point(const char* name, Vec3 at) {
    GameObject* go = GameObject::create(name);
    go->transform()->setPosition(at);
    return go;
}

}  // namespace

// The stepper starts at index 1, the middle of the default three positions, so one step is open
// either way. After a reset the pointers below must not be used until build() has run again.
class StepperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        build({-2, 0, 2});
    }

    // The positions are world points outside `parent`, while the stepper itself may hang under it.
    // The fields are wired before the object wakes, and one frame is run so that the mover has
    // started before the first press.
    void build(std::vector<float> xs, GameObject* parent = nullptr) {
        GameObject* go = GameObject::create("Stepper");
        go->setActive(false);
        if (parent) go->transform()->setParent(parent->transform(), false);
        agent = go->addComponent<engine::NavMeshAgent>();
        agent->setEnabled(false);
        capsule = go->addComponent<engine::CapsuleCollider>();
        capsule->setHeight(2);
        capsule->setCenter({0.5f, 0, 0.25f});
        mover = go->addComponent<PlayerMovementController>();
        for (size_t i = 0; i < xs.size(); ++i) {
            mover->playerPositions.push_back(point("P", {xs[i], 0, 5})->transform());
        }
        hint = GameObject::create("MoveHint");
        duckButton = GameObject::create("DuckButton");
        root = GameObject::create("FpsRoot");
        root->transform()->setLocalPosition({0, 1.6f, 0});
        mover->moveTex = hint;
        mover->downTex = duckButton;
        mover->fpsRoot = root;
        go->setActive(true);
        engine::Engine::get().frame(kDt);
    }

    PlayerMovementController* mover = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    GameObject *hint = nullptr, *duckButton = nullptr, *root = nullptr;
};

// Steps at most once per 4 s, never past either end of the list.
TEST_F(StepperTest, StepsAreSpacedAndStopAtTheEnds) {
    // A press that moves nothing must not restart the 4 s wait. At 4.2 s the right press finds
    // index 2 already last; had it counted, the left press at 4.4 s would be refused instead of
    // going to 1. The next two come 4.2 s apart, reach 0 and stay there.
    const struct {
        float at;
        bool right;
        int index;
    } presses[] = {
        {0.0f, true, 2},                                        // allowed at once
        {0.5f, false, 2},                                       // within 4 s
        {3.9f, false, 2}, {4.2f, true, 2},                      // already at the last position
        {4.4f, false, 1}, {8.6f, false, 0}, {12.8f, false, 0},  // already at the first
    };
    const float t0 = engine::Time::time();
    for (const auto& p : presses) {
        // `at` counts from t0, since the build has already used a frame. Running up to an absolute
        // time keeps frame rounding from adding up over the presses.
        run(t0 + p.at - engine::Time::time());
        mover->gameObject()->sendMessage(p.right ? "RightPressed" : "leftPressed");
        EXPECT_EQ(mover->currentIndex, p.index) << p.at;
    }
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_TRUE(agent->enabled());
}

TEST_F(StepperTest, StepBlendsTowardTheWorldPositionUnderAMovedParent) {
    SetUp();
    engine::Engine::reset();
    // The step goes from index 1 to index 2, at x 12 in the world, which is x 2 under the vehicle
    // at 10. Taking 12 as a local value would end at 22.
    GameObject* vehicle = point("Vehicle", {10, 0, 0});
    build({8, 10, 12}, vehicle);
    mover->RightPressed();
    run(8);
    EXPECT_NEAR(mover->transform()->position().x, 12, 0.05);
    EXPECT_NEAR(mover->transform()->position().z, 5, 0.05);
}

TEST_F(StepperTest, NeighbourAtTheSamePointIsNoStep) {
    engine::Engine::reset();
    // Index 1 and its left neighbour both lie at x 0, so there is no distance to go: the index
    // stays, the hint stays up and the agent stays off.
    build({0, 0, 3});
    mover->leftPressed();
    EXPECT_EQ(mover->currentIndex, 1);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_FALSE(agent->enabled());
}

TEST_F(StepperTest, ShortPositionListsAreSafe) {
    // With no or one position, index 1, where the longer lists start, does not exist. With two,
    // both at x 0, the left neighbour is no step and there is none on the right.
    for (size_t n : {size_t(0), size_t(1), size_t(2)}) {
        SCOPED_TRACE(n);
        engine::Engine::reset();
        build(std::vector<float>(n, 0.f));
        for (const char* m : {"leftPressed", "RightPressed", "LeftDown", "rightDown", "leftUp"}) {
            mover->gameObject()->sendMessage(m);
        }
        run(1);
        EXPECT_FALSE(agent->enabled());  // the release's "setNavmeshOff" came
    }
}

TEST_F(StepperTest, ButtonHoldMovesAndReleaseParksTheAgent) {
    mover->rightDown();
    run(0.5f);
    EXPECT_GT(mover->transform()->position().x, 0.1f);
    mover->rightUp();
    // The release turns the agent on at once, and it goes off again between 0.5 s and 0.7 s later.
    // The position may not drift in that time, although the agent is on.
    EXPECT_TRUE(agent->enabled());
    const Vec3 held = mover->transform()->position();
    run(0.5f);
    EXPECT_TRUE(agent->enabled());
    run(0.2f);
    EXPECT_FALSE(agent->enabled());
    EXPECT_EQ(mover->transform()->position(), held);
}

TEST_F(StepperTest, DuckAndStandAreSpacedBySecond) {
    mover->crouchPressed();
    EXPECT_FALSE(mover->isStanding);
    EXPECT_EQ(duckButton->transform()->localScale(), Vec3(1, -1, 1));
    EXPECT_FLOAT_EQ(capsule->height(), 1);
    // Only y of the centre changes, from 0 to -1.2; the x and z offsets set in build() have to
    // survive ducking and standing.
    EXPECT_EQ(capsule->center(), Vec3(0.5f, -1.2f, 0.25f));
    EXPECT_EQ(mover->crouchPosToMove, Vec3(0, -2.6f, 0));
    // Presses fall at 0, 0.5 and 1.7 s: the second is refused, the third accepted. By 1.7 s the
    // view root has come down from 1.6 to -2.6 and the blend has switched itself off.
    run(0.5f);
    mover->crouchPressed();  // too soon
    EXPECT_FALSE(mover->isStanding);
    run(1.2f);
    EXPECT_NEAR(root->transform()->localPosition().y, -2.6f, 0.01);
    EXPECT_FALSE(mover->updatecrouchPosition);
    mover->crouchPressed();
    EXPECT_TRUE(mover->isStanding);
    EXPECT_EQ(duckButton->transform()->localScale(), Vec3(1, 1, 1));
    EXPECT_FLOAT_EQ(capsule->height(), 2);
    EXPECT_EQ(capsule->center(), Vec3(0.5f, 0, 0.25f));
    run(1.6f);
    EXPECT_NEAR(root->transform()->localPosition().y, 1.6f, 0.01);
}

// The path has waypoints at z 2, 4, 6 and 8, parented before WaypointPath is added. The rider's
// speed of 10 lets a ride end within about a second.
class PathRideTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        pathObject = GameObject::create("PlayerPath");
        for (int i = 0; i < 4; ++i) {
            point("W", {0, 0, float(i + 1) * 2})->transform()->setParent(pathObject->transform());
        }
        pathObject->addComponent<engine::WaypointPath>();
        rider = GameObject::create("Heli");
        rider->setActive(false);
        follower = rider->addComponent<engine::PathFollower>();
        follower->setSpeed(10);
        listener = rider->addComponent<PlayerEventListener>();
        rider->setActive(true);
    }
    GameObject *pathObject = nullptr, *rider = nullptr;
    engine::PathFollower* follower = nullptr;
    PlayerEventListener* listener = nullptr;
};

TEST_F(PathRideTest, RideReportsTheLastWaypointOnce) {
    engine::test::LogCapture log;
    listener->canMove = true;
    rider->sendMessage("MovePlayer", engine::Ref<GameObject>(pathObject));
    EXPECT_TRUE(follower->isMoving());
    // Half a second at speed 10 covers about 5 units, short of the last waypoint at z 8, so
    // nothing may be reported yet.
    run(0.5f);
    EXPECT_EQ(log.count("reached At last point"), 0);
    EXPECT_TRUE(listener->canMove);
    run(2);
    EXPECT_EQ(log.count("reached At last point 4"), 1);
    EXPECT_FALSE(listener->canMove);
    // Reports for earlier waypoints stay silent. The shorter text also matches the line ending in
    // 4, so a count of 1 covers the whole ride.
    for (int n : {1, 2, 3}) listener->reachedAtPoint(n);
    EXPECT_EQ(log.count("reached At last point"), 1);
}

TEST_F(PathRideTest, HelicopterSeatCopiesLocalPose) {
    GameObject* body = GameObject::create("Body");
    listener->heliObject = body->transform();
    GameObject* seat = point("Seat", {1, 2, 3});
    seat->transform()->setLocalEulerAngles({0, 45, 0});
    rider->sendMessage("SetHeliPos", engine::Ref<GameObject>(seat));
    EXPECT_EQ(body->transform()->localPosition(), Vec3(1, 2, 3));
    EXPECT_NEAR(body->transform()->localEulerAngles().y, 45, 1e-3);
}

TEST_F(PathRideTest, PathControllerStartsPausesAndStops) {
    auto* control = rider->addComponent<PlayerMovementAnimationController>();
    rider->sendMessage("setPath", engine::Ref<GameObject>(pathObject));
    EXPECT_TRUE(follower->isMoving());
    control->PausePathMove();
    EXPECT_TRUE(follower->isPaused());
    // Stopping goes further than pausing: it disables the follower and zeroes its speed, and
    // StartPathMove alone does not bring it back.
    control->StopPathMove();
    EXPECT_FALSE(follower->enabled());
    EXPECT_EQ(follower->speed(), 0);
    control->StartPathMove();  // a disabled follower is left alone
    EXPECT_FALSE(follower->isMoving());
}

TEST(PlayerAnimationHandlerTest, ShowsOneGunAndTriggersTheThrow) {
    engine::Engine::reset();
    GameObject* body = GameObject::create("Body");
    auto* handler = body->addComponent<PlayerAnimationHandler>();
    for (int i = 0; i < 2; ++i) handler->guns.push_back(GameObject::create("Gun"));
    handler->guns[1]->setActive(false);
    auto controller = engine::AnimatorController::fromJson(
        nlohmann::json::parse(R"({"parameters": [{"name": "Gernade", "type": "trigger"}],
                                  "states": [{"name": "Idle"}]})"),
        "Body", nullptr);
    ASSERT_TRUE(controller);
    handler->animator = body->addComponent<engine::Animator>();
    handler->animator->setController(controller);

    body->sendMessage("enableGun", 1);
    EXPECT_FALSE(handler->guns[0]->activeSelf());
    EXPECT_TRUE(handler->guns[1]->activeSelf());
    body->sendMessage("enableGun", 5);  // no such gun
    body->sendMessage("enableGun", -1);
    EXPECT_EQ(handler->currentGunId, 1);
    EXPECT_TRUE(handler->guns[1]->activeSelf());
    body->sendMessage("PlayGernadeAnimation");
    // Idle has no transition to consume the trigger and no frame is run after the message, so the
    // trigger still reads as set.
    EXPECT_TRUE(handler->animator->getBool("Gernade"));
}

// An event added at run time at 0.5 s on a looping 1 s clip calls "FootStep" once a loop.
TEST(AnimationEventsTest, PreparedFootStepsPlayOncePerLoop) {
    engine::Engine::reset();
    engine::AudioSystem::install();
    engine::Random::seed(3);
    auto walk = engine::AnimationClip::create("walk", 1, engine::WrapMode::Loop);
    GameObject* body = GameObject::create("Body");
    body->setActive(false);
    auto* prepare = body->addComponent<AnimationPrepare>();
    AnimationEventData record;
    record.motionClip = walk;
    record.events.push_back({0.5f, "FootStep"});
    prepare->animationEvents = {record};
    auto* source = body->addComponent<engine::AudioSource>();
    source->setPlayOnAwake(false);
    auto* receiver = body->addComponent<AnimationEventReceiver>();
    receiver->footStepsSoundSource = source;
    receiver->footStepsClips = {engine::AudioClip::create("stepA", 2),
                                engine::AudioClip::create("stepB", 2)};
    auto* player = body->addComponent<engine::Animation>();
    player->addClip(walk);
    body->setActive(true);
    engine::Engine::get().frame(kDt);  // the events are added on the first frame
    player->play("walk");
    // Play passes 0.5 s and 1.5 s but not 2.5 s, which makes two steps. The event lands on the
    // shared clip itself, and one entry there shows that looping does not add it again.
    run(2.1f);
    EXPECT_EQ(source->oneShotCount(), 2);
    EXPECT_EQ(walk->events().size(), 1u);

    receiver->footStepsClips.clear();
    receiver->FootStep();  // nothing to play
    EXPECT_EQ(source->oneShotCount(), 2);
}

TEST(SetUpRenderersTest, PutsRenderersOnTheViewOrBodyLayer) {
    engine::Engine::reset();
    GameObject* body = GameObject::create("Body");
    auto* setup = body->addComponent<SetUpRenderers>();
    GameObject* mesh = GameObject::create("Mesh");
    setup->renderers.push_back(mesh->addComponent<engine::MeshRenderer>());
    setup->SetupViewWeaponRenderer();
    EXPECT_EQ(mesh->layer(), 12);
    setup->SetupRenderer();
    EXPECT_EQ(mesh->layer(), 9);
    // The layer went to 12 and then to 9; with shouldRender off, the next call has to leave 9 in
    // place.
    setup->shouldRender = false;
    setup->SetupViewWeaponRenderer();
    EXPECT_EQ(mesh->layer(), 9);
}
