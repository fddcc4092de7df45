// Rigid bodies: gravity, force modes, kinematic moves, explosions, time scale, run-time removal.
#include "PhysicsTestSupport.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"

using namespace phystest;

namespace {

// Drives bodies through the public physics calls and checks velocity, pose and recorded contacts
// against values worked out by hand. A test builds its bodies, applies a force, move or setting,
// then advances with `steps` for bare physics steps or with `frames` where time scale or deferred
// destruction matters. Some results are read before any step, because those calls must act at
// once. Tests that loop over cases call `SetUp` again themselves, since gtest runs it once per
// test. The expected numbers rest on a step of 0.02 s, so 50 steps make one second.
class PhysicsRigidbodyTest : public PhysicsTest {
protected:
    // A unit sphere body floating free, mass 2.
    Rigidbody* floater(const std::string& name = "Body", const Vec3& pos = {0, 10, 0}) {
        Rigidbody* rb = ball(name, pos);
        rb->setUseGravity(false);
        // A mass other than 1 tells the force modes apart: with mass 1, Force would equal
        // Acceleration and Impulse would equal VelocityChange.
        rb->setMass(2);
        return rb;
    }
};

TEST_F(PhysicsRigidbodyTest, GravityPullsDynamicBodiesOnlyAndThePoseReachesTheTransform) {
    Rigidbody* falling = ball("Falling", {0, 10, 0});
    Rigidbody* floating = floater("Floating", {5, 10, 0});
    Rigidbody* kinematic = ball("Kinematic", {10, 10, 0});
    kinematic->setIsKinematic(true);
    Rigidbody* bare = make("Bare", {15, 10, 0})->addComponent<Rigidbody>();  // no collider
    steps(50);
    EXPECT_NEAR(bare->velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(falling->velocity().y, -9.81f, 1e-3f);
    // The tolerance leaves room for stepwise integration. The exact fall in one second is 4.905;
    // updating velocity before position in 50 steps gives 9.81 * 0.02 * 0.02 * 1275, about 5.003.
    EXPECT_NEAR(falling->position().y, 10 - 0.5f * 9.81f, 0.15f);
    // Compared exactly: the pose is handed to the transform as it is, with no rounding on the way.
    EXPECT_EQ(falling->transform()->position(), falling->position());
    EXPECT_EQ(floating->position(), Vec3(5, 10, 0));
    EXPECT_EQ(kinematic->position(), Vec3(10, 10, 0));

    Physics::setGravity({0, 0, 9.81f});
    EXPECT_EQ(Physics::gravity(), Vec3(0, 0, 9.81f));
    steps(1);
    // Until now gravity had no z part, so one step under the new gravity must give exactly one
    // step's gain, 9.81 * 0.02 = 0.196.
    EXPECT_NEAR(falling->velocity().z, 9.81f * kStep, 1e-4f);
}

TEST_F(PhysicsRigidbodyTest, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float expected;  // after one step, for 10 units on a mass of 2
    };
    // With a step of 0.02 s the four results are 0.1, 0.2, 5 and 10. Only the first two depend on
    // the step length, and only Force and Impulse on the mass.
    const Case cases[] = {
        {ForceMode::Force, 10.f / 2 * kStep},
        {ForceMode::Acceleration, 10.f * kStep},
        {ForceMode::Impulse, 10.f / 2},
        {ForceMode::VelocityChange, 10.f},
    };
    for (const Case& k : cases) {
        SetUp();
        Rigidbody* rb = floater();
        rb->addForce({10, 0, 0}, k.mode);
        steps(1);
        EXPECT_NEAR(rb->velocity().x, k.expected, 1e-4f) << int(k.mode);
        steps(1);  // a force acts for one step only
        // A force left in place would show here: in Force mode the speed would grow from 0.1 to
        // 0.2.
        EXPECT_NEAR(rb->velocity().x, k.expected, 1e-4f) << int(k.mode);
    }
}

TEST_F(PhysicsRigidbodyTest, RelativeForcesFollowTheBodyAndOffCentreForcesSpinIt) {
    Rigidbody* turned = floater("Turned", {0, 10, 0});
    // The turn is made on the transform and no step follows, so the body must take up the new
    // rotation before it turns the force. A quarter turn about y takes local +z to world +x.
    turned->transform()->setEulerAngles({0, 90, 0});
    turned->addRelativeForce({0, 0, 1}, ForceMode::VelocityChange);
    EXPECT_NEAR(turned->velocity().x, 1, 1e-4f);
    EXPECT_NEAR(turned->velocity().z, 0, 1e-4f);

    Rigidbody* pushed = floater("Pushed", {5, 10, 0});
    // The point lies 0.5 above the centre, so the impulse of 10 along z also gives an angular
    // impulse of 0.5 * 10 = 5 about x. The linear part is the same as for a central push: 10 / 2 =
    // 5.
    pushed->addForceAtPosition({0, 0, 10}, {5, 10.5f, 0}, ForceMode::Impulse);
    EXPECT_GT(glm::length(pushed->angularVelocity()), 0.1f);
    EXPECT_NEAR(pushed->velocity().z, 5, 1e-4f);

    Rigidbody* frozen = floater("Frozen", {10, 10, 0});
    // Both sources of spin are tried, a direct torque and an off-centre push, and the results are
    // compared exactly, so even a trace of rotation fails.
    frozen->setFreezeRotation(true);
    frozen->addTorque({0, 5, 0}, ForceMode::VelocityChange);
    frozen->addForceAtPosition({0, 0, 10}, {10, 10.5f, 0}, ForceMode::Impulse);
    steps(1);
    EXPECT_EQ(frozen->angularVelocity(), Vec3(0));
    EXPECT_EQ(frozen->rotation(), Quat(1, 0, 0, 0));

    Rigidbody* spun = floater("Spun", {15, 10, 0});
    spun->addRelativeTorque({0, 2, 0}, ForceMode::VelocityChange);
    steps(1);
    EXPECT_NEAR(spun->angularVelocity().y, 2, 0.01f);  // less a little angular drag
    // The angle is in degrees: 2 rad/s for 0.02 s is 0.04 rad, about 2.3 degrees.
    EXPECT_GT(math::angle(spun->transform()->rotation(), Quat(1, 0, 0, 0)), 1.f);
}

TEST_F(PhysicsRigidbodyTest, AnExplosionPushesNearerBodiesHarderAndNothingOutsideItsRadius) {
    Rigidbody* near = floater("Near", {2, 0, 0});  // nearest point 1.5 from the centre
    Rigidbody* mid = floater("Mid", {0, 0, 4});    // 3.5
    Rigidbody* far = floater("Far", {-6, 0, 0});   // 5.5
    for (Rigidbody* rb : {near, mid, far})
        rb->addExplosionForce(100, {0, 0, 0}, 5, 0, ForceMode::Impulse);
    // Impulse 100 * (1 - d / 5) on a mass of 2, along centre -> nearest point.
    EXPECT_NEAR(near->velocity().x, 50 * (1 - 1.5f / 5), 1e-3f);
    // The near body gets 50 * 0.7 = 35 and this one 50 * 0.3 = 15.
    EXPECT_NEAR(mid->velocity().z, 50 * (1 - 3.5f / 5), 1e-3f);
    // Beyond the radius the falloff must be cut to zero. At 5.5 the bare formula gives 1 - 5.5 / 5
    // = -0.1, which would pull the body inwards.
    EXPECT_EQ(far->velocity(), Vec3(0));
    EXPECT_GT(glm::length(near->velocity()), glm::length(mid->velocity()));

    // An upward modifier lowers the apparent centre, so the push lifts.
    Rigidbody* lifted = floater("Lifted", {10, 0, 0});
    // With a modifier of 3 the push comes as if from (8, -3, 0), so it points both up and along
    // +x; only the signs are checked.
    lifted->addExplosionForce(100, {8, 0, 0}, 5, 3, ForceMode::Impulse);
    EXPECT_GT(lifted->velocity().y, 0);
    EXPECT_GT(lifted->velocity().x, 0);
    // A kinematic body is not pushed.
    Rigidbody* k = floater("Kinematic", {0, 2, 0});
    // Its nearest point is 1.5 from the centre, well inside the radius, so being kinematic is the
    // only reason for it to stay put.
    k->setIsKinematic(true);
    k->addExplosionForce(100, {0, 0, 0}, 5, 0, ForceMode::Impulse);
    steps(1);
    EXPECT_EQ(k->position(), Vec3(0, 2, 0));
}

TEST_F(PhysicsRigidbodyTest, KinematicMovesCarryTheBodyAndPushDynamicOnes) {
    Rigidbody* paddle = ball("Paddle", {0, 0, 0});
    paddle->setIsKinematic(true);
    Rigidbody* target = floater("Target", {1.2f, 0, 0});
    // The spheres have radius 0.5, so the gap to the target is 0.2. Moving 0.5 brings the centres
    // to 0.7 apart, an overlap of 0.3 that has to push the target away.
    paddle->movePosition({0.5f, 0, 0});
    EXPECT_EQ(paddle->transform()->position(), Vec3(0));  // moves at the step
    steps(1);
    EXPECT_NEAR(paddle->transform()->position().x, 0.5f, 1e-5f);
    // A kinematic body takes its velocity from the distance moved in the step: 0.5 / 0.02 = 25.
    EXPECT_NEAR(paddle->velocity().x, 0.5f / kStep, 1e-2f);
    steps(3);
    EXPECT_GT(target->velocity().x, 0);
    EXPECT_EQ(countOf("Target:collisionEnter:Paddle"), 1);
    paddle->moveRotation(math::euler(0, 90, 0));
    steps(1);
    EXPECT_LT(math::angle(paddle->transform()->rotation(), math::euler(0, 90, 0)), 0.01f);
}

TEST_F(PhysicsRigidbodyTest, ABodyUnderAnotherBodysObjectIsPlacedInTheWorld) {
    // Written child first, the parent's move would carry the child along a second time.
    Rigidbody* child = ball("Child", {0, 12, 0});
    // The parent is created after the child on purpose, so creation order alone would give the
    // wrong write order.
    Rigidbody* parent = ball("Parent", {0, 10, 0});
    child->transform()->setParent(parent->transform());
    steps(30);
    // In 30 steps the bodies fall about 1.8. If the parent's move were added on top of the child's
    // own, the child's transform would end that much below its body.
    EXPECT_EQ(child->transform()->position(), child->position());
    EXPECT_NEAR(child->position().y - parent->position().y, 2, 1e-3f);
    EXPECT_NEAR(parent->velocity().y, child->velocity().y, 1e-4f);
}

TEST_F(PhysicsRigidbodyTest, MovingTheTransformTeleportsTheBody) {
    Rigidbody* rb = ball("Body", {0, 10, 0});
    steps(5);
    rb->transform()->setPosition({3, 20, 0});
    steps(1);
    EXPECT_NEAR(rb->position().x, 3, 1e-5f);
    EXPECT_NEAR(rb->position().y, 20, 0.1f);
    // Five steps give about -0.98 and the sixth about -1.18, so the limit is passed only if the
    // teleport keeps the earlier speed. Starting again from rest would give about -0.2.
    EXPECT_LT(rb->velocity().y, -1);  // keeps falling from there
}

TEST_F(PhysicsRigidbodyTest, NothingMovesAtTimeScaleZeroAndHalfScaleRunsHalfTheSteps) {
    Rigidbody* rb = ball("Body", {0, 10, 0});
    frames(1);
    // This count serves both halves of the test, because no step may run while the scale is zero.
    int stepsBefore = Physics::stepCount();
    Vec3 before = rb->position();
    Time::setTimeScale(0, "test");
    frames(50);
    EXPECT_EQ(Physics::stepCount(), stepsBefore);
    EXPECT_EQ(rb->position(), before);
    EXPECT_EQ(rb->transform()->position(), before);
    Time::setTimeScale(0.5f, "test");
    frames(50);
    // A frame lasts as long as one step, so 50 frames at half scale hold 25 steps. The margin of 1
    // allows for time carried over between frames.
    EXPECT_NEAR(Physics::stepCount() - stepsBefore, 25, 1);
    Time::setTimeScale(1, "test");
}

TEST_F(PhysicsRigidbodyTest, RemovingTheBodyLeavesAStaticColliderAndAddingOneMakesItFall) {
    floor();
    Rigidbody* rb = ball("Body", {0, 3, 0});
    // The collider is kept because `rb` may not be used once the body is destroyed; everything
    // after that goes through `col`.
    Collider* col = rb->getComponent<Collider>();
    frames(5);
    EXPECT_EQ(col->attachedRigidbody(), rb);
    destroy(rb);
    // `destroy` takes effect at the end of a frame, and the body still takes part in that frame's
    // steps. The resting position is therefore read only afterwards.
    frames(1);
    EXPECT_EQ(col->getComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(col->attachedRigidbody(), nullptr);
    EXPECT_TRUE(col->inWorld());
    Vec3 stopped = col->transform()->position();
    frames(20);
    EXPECT_EQ(col->transform()->position(), stopped);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(stopped + Vec3(0, 5, 0), {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, col);

    Rigidbody* again = col->gameObject()->addComponent<Rigidbody>();
    // The new body must be attached as soon as it is added, before any frame runs.
    EXPECT_EQ(col->attachedRigidbody(), again);
    frames(100);
    EXPECT_NEAR(col->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsRigidbodyTest, SwitchingFromKinematicToDynamicLetsItFall) {
    Rigidbody* rb = ball("Body", {0, 10, 0});
    rb->setIsKinematic(true);
    steps(10);
    EXPECT_EQ(rb->position().y, 10);
    rb->setIsKinematic(false);
    // The impulse comes right after the switch, so the body must already count as dynamic. Ten
    // steps at 5 units a second carry it about 1 along z, while it falls about 0.2.
    rb->addRelativeForce({0, 0, 5}, ForceMode::VelocityChange);
    steps(10);
    EXPECT_LT(rb->position().y, 9.9f);
    EXPECT_GT(rb->position().z, 0.5f);
}

TEST_F(PhysicsRigidbodyTest, ARestingBodyFallsAsleepAndAForceWakesIt) {
    floor();
    Rigidbody* rb = ball("Body", {0, 0.5f, 0});
    steps(200);
    EXPECT_TRUE(rb->isSleeping());
    rb->addForce({0, 0, 50}, ForceMode::Impulse);
    // The force has to wake the body in the call itself, not at the next step.
    EXPECT_FALSE(rb->isSleeping());
    steps(5);
    EXPECT_GT(rb->position().z, 0.5f);
    // The body is still moving from the push, so this shows that an explicit sleep does not wait
    // for it to come to rest.
    rb->sleep();
    EXPECT_TRUE(rb->isSleeping());
    rb->wakeUp();
    EXPECT_FALSE(rb->isSleeping());
}

TEST_F(PhysicsRigidbodyTest, DragSlowsABody) {
    Rigidbody* rb = floater();
    rb->setDrag(1);
    rb->setVelocity({10, 0, 0});
    steps(50);
    // Drag multiplies the speed by 1 - drag * step in each step: 10 * 0.98^50 is about 3.642.
    // Exponential decay would give 3.679, which the tolerance rules out.
    EXPECT_NEAR(rb->velocity().x, 10 * std::pow(1 - kStep, 50.f), 1e-3f);
}

TEST_F(PhysicsRigidbodyTest, NotANumberIsRefusedAndTheWorldGoesOn) {
    floor();
    Rigidbody* rb = ball("Body", {0, 0.5f, 0});
    CharacterController* cc = make("Player", {5, 1.1f, 0})->addComponent<CharacterController>();
    int errors = 0;
    int id = Log::addListener([&](const LogEntry& e) { errors += e.type == LogType::Error; });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    rb->setVelocity({nan, 0, 0});
    rb->addForce({0, nan, 0});
    rb->addExplosionForce(nan, {0, 0, 0}, 5);
    rb->movePosition({nan, nan, nan});
    cc->move({0, nan, 0});
    // Removed before the queries below, so the count covers only the five refused calls. The
    // listener also holds a reference to the local `errors`.
    Log::removeListener(id);
    EXPECT_EQ(errors, 5);
    EXPECT_FALSE(Physics::raycast({nan, 1, 0}, {0, -1, 0}));
    EXPECT_TRUE(Physics::overlapSphere({0, nan, 0}, 1).empty());
    // A bad value that had slipped in would spread to the poses during these steps.
    steps(5);
    EXPECT_TRUE(std::isfinite(rb->position().x));
    EXPECT_NEAR(rb->position().y, 0.5f, 0.02f);
    EXPECT_TRUE(std::isfinite(cc->transform()->position().y));
}

TEST_F(PhysicsRigidbodyTest, AFastSmallBodyDoesNotPassThroughAThinWall) {
    box("Wall", {0, 0, 5}, {10, 10, 0.1f});
    Rigidbody* slug = ball("Slug", {0, 0, 0}, 0.05f);
    slug->setUseGravity(false);
    // The steps would end at z = 4 and z = 8, both clear of the wall at 5, so an overlap test at
    // the end of each step would miss it.
    slug->setVelocity({0, 0, 200});  // four units a step
    steps(5);
    EXPECT_LT(slug->position().z, 5);
    EXPECT_EQ(countOf("Slug:collisionEnter:Wall"), 1);
}

// A round chasing something that moves away between steps (an animal running from the shot):
// it is stopped at the target's surface at the end of a step, and the target has moved on by
// the next step's contact pass, so the touch must be reported from where the step left it.
TEST_F(PhysicsRigidbodyTest, AFastSmallBodyChasingAMovingTargetTouchesIt) {
    struct Case {
        const char* what;
        float targetSpeed;  // units a step, away from the round
        bool kinematicTarget;
    };
    const Case cases[] = {{"still", 0, false},
                          {"walking away", 0.04f, false},
                          {"running away", 0.1f, false},
                          {"a kinematic body running away", 0.1f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        BoxCollider* target = box("Target", {0, 0, 6}, {0.8f, 0.7f, 1.1f});
        if (c.kinematicTarget)
            target->gameObject()->addComponent<Rigidbody>()->setIsKinematic(true);
        Rigidbody* slug = ball("Slug", {0, 0, 0}, 0.04f);
        slug->setUseGravity(false);
        // The round covers 0.5 a step and the fastest target 0.1, so it closes 0.4 a step on a gap
        // of less than 6. About 15 steps are enough, and 60 only bounds a failing run.
        for (int i = 0; i < 60 && countOf("Slug:collisionEnter:Target") == 0; ++i) {
            slug->setVelocity({0, 0, 25});  // the round keeps its speed, as a launched one does
            Vec3 p = target->transform()->position();
            // Moved after the previous step and before the next, which reopens the gap just when
            // the round has been stopped at the surface.
            target->transform()->setPosition(p + Vec3(0, 0, c.targetSpeed));
            steps(1);
        }
        EXPECT_EQ(countOf("Slug:collisionEnter:Target"), 1);
    }
}

// What a fast round meets within one step stops it, however it came there: built before the
// shot or while the round flies, moved into its way, on its own or under a body; what it may
// not touch lets it through.
TEST_F(PhysicsRigidbodyTest, AFastRoundStopsAtWhatLiesInItsStepAndPassesWhatItMayNotTouch) {
    enum class When { Before, WhileFlying, MovedIn };
    struct Case {
        const char* what;
        When when;
        bool stops;
        bool gravity = false;
    };
    // The wording of a case also sets it up: `build` compares with "a mesh wall" and searches for
    // "layer", "kinematic", "trigger" and "pair". Rewording one can change what is tested without
    // any error.
    const Case cases[] = {
        {"a wall built before the shot", When::Before, true},
        {"a wall built while the round flies", When::WhileFlying, true},
        {"a wall moved into its way", When::MovedIn, true},
        {"a falling round and a wall", When::Before, true, true},
        {"a mesh wall", When::Before, true},
        {"a kinematic body's wall moved into its way", When::MovedIn, true},
        {"a wall on a layer the round ignores", When::Before, false},
        {"a wall whose pair with the round is ignored", When::Before, false},
        {"a trigger wall", When::Before, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        std::string what = c.what;
        Rigidbody* slug = ball("Slug", {0, 0, 0}, 0.05f, 1);
        // Over five steps a falling round drops only about 0.06, so it still meets the wall.
        slug->setUseGravity(c.gravity);
        slug->setVelocity({0, 0, 200});  // four units a step: it would cross the wall unseen
        auto build = [&](const Vec3& at) -> Collider* {
            if (what == "a mesh wall") {
                auto* m = make("Wall", at)->addComponent<MeshCollider>();
                // Two triangles form a flat sheet with no thickness, so the round can be stopped
                // only by following its path through the step.
                m->setMesh({{-5, -5, 0}, {5, -5, 0}, {5, 5, 0}, {-5, 5, 0}}, {0, 1, 2, 0, 2, 3});
                return m;
            }
            BoxCollider* wall = box("Wall", at, {10, 10, 0.1f});
            if (what.find("layer") != std::string::npos) wall->gameObject()->setLayer(2);
            if (what.find("kinematic") != std::string::npos)
                wall->gameObject()->addComponent<Rigidbody>()->setIsKinematic(true);
            if (what.find("trigger") != std::string::npos) wall->setIsTrigger(true);
            if (what.find("pair") != std::string::npos)
                Physics::ignoreCollision(wall, slug->gameObject()->getComponent<Collider>());
            return wall;
        };
        // Set for every case, but it affects only the wall that `build` puts on layer 2, as the
        // round is on layer 1.
        Physics::ignoreLayerCollision(1, 2);
        Collider* wall = c.when == When::WhileFlying
                             ? nullptr
                             : build(c.when == When::MovedIn ? Vec3(50, 0, 10) : Vec3(0, 0, 10));
        // The round reaches z = 4 here. A late wall therefore appears in mid-flight, ahead of the
        // third step, which would take the round from 8 to 12.
        steps(1);
        if (c.when == When::WhileFlying) wall = build({0, 0, 10});
        if (c.when == When::MovedIn) wall->transform()->setPosition({0, 0, 10});
        steps(4);
        if (c.stops) {
            EXPECT_LT(slug->position().z, 10);
            // The lower bound shows that the round was stopped at the wall and not somewhere short
            // of it.
            EXPECT_GT(slug->position().z, 9);
            EXPECT_EQ(countOf("Slug:collisionEnter:Wall"), 1);
        } else {
            // Five unhindered steps of 4 end at about 20, so passing 19 means the wall did not
            // slow the round either.
            EXPECT_GT(slug->position().z, 19);
            EXPECT_EQ(countOf("Slug:collisionEnter:Wall"), 0);
        }
    }
}

}  // namespace
