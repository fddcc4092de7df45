// The character controller: walking, steps, walls, slopes, falling and landing, hit reports.
#include "PhysicsTestSupport.h"

#include <cmath>

#include "engine/core/Time.h"

using namespace phystest;

namespace {

// Drives a character controller through small scenes built in code and checks where it ends up and
// which contacts it reports. Most scenarios place a floor and obstacles, create the player, then
// call walk(), which runs an engine frame and one move per iteration and carries the falling speed
// between iterations. Grounded state, flags and velocity describe the latest move, so they are
// read after walking. Distances follow from speed times kStep times the number of frames, which
// puts the expected stopping points within reach.
class PhysicsControllerTest : public PhysicsTest {
protected:
    // A standing controller: height 2, radius 0.5, feet at `feet`, with a recorder.
    CharacterController* player(const Vec3& feet = {0, 0, 0}) {
        // The pivot is the middle of the capsule, so half the height puts the feet at `feet`, and
        // 0.08 more keeps them clear of the floor at the start: for feet at 0 the centre is at
        // 1.08.
        GameObject* go = make("Player", feet + Vec3(0, 1.08f, 0));
        go->addComponent<Recorder>();
        return go->addComponent<CharacterController>();
    }
    // The 1 is half of the height of 2, so the result is wrong once a test has resized the
    // capsule.
    static float feetOf(CharacterController* cc) { return cc->worldCenter().y - 1; }
    // Frames of walking at `speed` along `dir` with game-style gravity; returns the last flags.
    static CollisionFlags walk(CharacterController* cc, const Vec3& dir, float speed, int n,
                               float* fall = nullptr) {
        // Passing `fall` lets a test split one fall over several calls; without it each call
        // starts with no vertical speed.
        float vy = fall ? *fall : 0;
        CollisionFlags flags = CollisionFlags::None;
        for (int i = 0; i < n; ++i) {
            Engine::get().frame(kStep);
            // isGrounded() tells the result of the previous move. A small downward speed, instead
            // of zero, keeps pressing the capsule to the floor, by about 1.196 * 0.02 = 0.024 a
            // frame, so the contact below is found again.
            if (cc->isGrounded()) vy = -1;
            vy -= 9.81f * kStep;
            // move() takes a displacement, not a velocity, hence kStep in both parts.
            flags = cc->move(dir * (speed * kStep) + Vec3(0, vy * kStep, 0));
        }
        if (fall) *fall = vy;
        return flags;
    }
};

TEST_F(PhysicsControllerTest, WalksOnFlatGroundAndStaysGrounded) {
    floor();
    CharacterController* cc = player();
    walk(cc, {0, 0, 1}, 5, 50);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_TRUE(hasFlag(cc->collisionFlags(), CollisionFlags::Below));
    EXPECT_NEAR(cc->transform()->position().z, 5, 0.01f);
    EXPECT_NEAR(feetOf(cc), cc->skinWidth(), 0.02f);
    EXPECT_NEAR(cc->velocity().z, 5, 0.05f);
}

TEST_F(PhysicsControllerTest, ClimbsAStepUpToItsStepOffsetButNotAHigherOne) {
    struct Case {
        float height;
        bool climbs;
    };
    for (Case k : {Case{0.2f, true}, Case{0.28f, true}, Case{0.5f, false}}) {
        // Each height starts from a fresh setup, as the loop runs inside one test.
        SetUp();
        floor();
        box("Step", {0, k.height / 2, 5}, {10, k.height, 4});  // from z = 3 to 7
        CharacterController* cc = player();
        // 75 frames at 0.08 each make 6 units, which would end on top of the step, short of its
        // far edge at 7.
        walk(cc, {0, 0, 1}, 4, 75);
        SCOPED_TRACE(k.height);
        Vec3 p = cc->transform()->position();
        if (k.climbs) {
            EXPECT_GT(p.z, 4.5f);
            EXPECT_NEAR(feetOf(cc), k.height + cc->skinWidth(), 0.03f);
            EXPECT_TRUE(cc->isGrounded());
        } else {
            // Short of the step's edge by about the skin (less where it came down beside it).
            EXPECT_LT(p.z, 3 - 0.5f);
            EXPECT_GT(p.z, 3 - 0.5f - cc->skinWidth() - 0.02f);
            EXPECT_NEAR(feetOf(cc), cc->skinWidth(), 0.03f);
            EXPECT_TRUE(hasFlag(cc->collisionFlags(), CollisionFlags::Sides));
        }
    }
}

TEST_F(PhysicsControllerTest, IsStoppedByAWallAndSlidesAlongIt) {
    floor();
    box("Wall", {0, 1, 3}, {20, 2, 1});  // near face at z = 2.5
    CharacterController* cc = player();
    // 40 frames ask for 4 units where only about 2 are free, so the last moves all press against
    // the wall and their flags show it.
    CollisionFlags f = walk(cc, {0, 0, 1}, 5, 40);
    EXPECT_NEAR(cc->transform()->position().z, 2.5f - 0.5f - cc->skinWidth(), 0.02f);
    EXPECT_TRUE(hasFlag(f, CollisionFlags::Sides));
    EXPECT_TRUE(hasFlag(f, CollisionFlags::Below));
    // Walking into the wall at 45 degrees keeps the sideways part.
    walk(cc, glm::normalize(Vec3(1, 0, 1)), 5, 20);
    EXPECT_NEAR(cc->transform()->position().z, 2.5f - 0.5f - cc->skinWidth(), 0.02f);
    // Of the 2 units asked for, the part along the wall is 2 / sqrt(2) = 1.41.
    EXPECT_NEAR(cc->transform()->position().x, 20 * 5 * kStep / std::sqrt(2.f), 0.1f);
}

TEST_F(PhysicsControllerTest, FallsAndLandsGrounded) {
    floor();
    CharacterController* cc = player({0, 3, 0});
    float vy = 0;
    // Five frames give vy = -5 * 9.81 * 0.02 = -0.98, well before the floor is reached.
    walk(cc, {0, 0, 0}, 0, 5, &vy);
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_LT(vy, -0.5f);
    EXPECT_LT(cc->velocity().y, -0.5f);
    // The same vy goes back in, so the fall continues. Three units take about 0.78 s, or 39
    // frames, so 60 more are plenty.
    walk(cc, {0, 0, 0}, 0, 60, &vy);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(feetOf(cc), cc->skinWidth(), 0.02f);
}

TEST_F(PhysicsControllerTest, HitsItsHeadOnACeiling) {
    floor();
    box("Ceiling", {0, 2.6f, 0}, {10, 0.2f, 10});  // underside at 2.5
    CharacterController* cc = player();
    // The head starts at 2.08 and would reach 3.08, so this single move has to be cut short by the
    // ceiling.
    CollisionFlags f = cc->move({0, 1, 0});
    EXPECT_TRUE(hasFlag(f, CollisionFlags::Above));
    EXPECT_NEAR(cc->worldCenter().y + 1, 2.5f - cc->skinWidth(), 0.02f);
}

TEST_F(PhysicsControllerTest, ClimbsGentleSlopesButNotSteepOnes) {
    for (float degrees : {20.f, 60.f}) {
        SetUp();
        floor();
        float a = degrees * math::kDeg2Rad;
        BoxCollider* r = box("Ramp", {0, 0, 0}, {6, 1, 12});
        // A negative turn about X raises the far end. The top near edge is at local (0, 0.5, -6),
        // which turns into y = 0.5 cos a - 6 sin a and z = -0.5 sin a - 6 cos a; the position
        // below cancels these and adds 2 to z.
        r->transform()->setEulerAngles({-degrees, 0, 0});
        // Put the ramp's lower edge (top face) on the floor at z = 2.
        r->transform()->setPosition(
            {0, 6 * std::sin(a) - 0.5f * std::cos(a), 2 + 6 * std::cos(a) + 0.5f * std::sin(a)});
        CharacterController* cc = player();
        // Six units of walking lead about four past the foot of the ramp; at 20 degrees that is a
        // rise of about 4 * tan 20 = 1.46, above the limit of 1 checked below.
        walk(cc, {0, 0, 1}, 3, 100);
        SCOPED_TRACE(degrees);
        if (degrees < cc->slopeLimit()) {
            EXPECT_GT(feetOf(cc), 1.0f);
            EXPECT_TRUE(cc->isGrounded());
        } else {
            EXPECT_LT(feetOf(cc), 0.4f);
            EXPECT_LT(cc->transform()->position().z, 2.2f);
        }
    }
}

TEST_F(PhysicsControllerTest, ReportsWhatItRunsIntoWithBodyAndDirection) {
    floor();
    Rigidbody* crate = ball("Crate", {0, 0.5f, 2});
    CharacterController* cc = player();
    Recorder* rec = cc->getComponent<Recorder>();
    walk(cc, {0, 0, 1}, 3, 30);
    const ControllerHit* found = nullptr;
    // Keeps the last hit on the crate, since hits on the floor are recorded in the same list.
    for (auto& h : rec->hits) {
        if (h.gameObject && h.gameObject->name() == "Crate") found = &h;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->controller, cc);
    EXPECT_EQ(found->rigidbody, crate);
    EXPECT_EQ(found->collider, crate->getComponent<Collider>());
    // The normal points from the crate back to the player, against the walking direction.
    EXPECT_LT(found->normal.z, -0.5f);
    EXPECT_GT(found->moveDirection.z, 0.9f);
    EXPECT_GE(found->moveLength, 0);
    EXPECT_GT(countOf("Player:controllerHit:Floor"), 0);
    EXPECT_NEAR(crate->position().z, 2, 0.05f);  // stopped short of it, not shoved
}

TEST_F(PhysicsControllerTest, IgnoresTriggersItsOwnChildrenAndIgnoredLayers) {
    floor();
    BoxCollider* zone = box("Zone", {0, 1, 2}, {4, 2, 1});
    zone->setIsTrigger(true);
    box("Glass", {0, 1, 4}, {4, 2, 1}, 12);
    CharacterController* cc = player();
    cc->gameObject()->setLayer(11);
    GameObject* gun = GameObject::create("Gun");
    gun->transform()->setParent(cc->transform(), false);
    gun->transform()->setLocalPosition({0, 0, 0.8f});
    // The box reaches from 0.4 to 1.2 ahead of the pivot and so overlaps the capsule of radius
    // 0.5; it would block every step if children counted.
    gun->addComponent<BoxCollider>()->setSize({0.3f, 0.3f, 0.8f});
    Physics::ignoreLayerCollision(11, 12);
    // The 6 units asked for lead past both boxes: the glass ends at 4.5, so a centre beyond 5
    // means the whole capsule is through.
    walk(cc, {0, 0, 1}, 5, 60);
    EXPECT_GT(cc->transform()->position().z, 5);
}

TEST_F(PhysicsControllerTest, OtherBodiesGetOutOfItsWayAndItIsPushedOutOfOverlaps) {
    floor();
    CharacterController* cc = player();
    // A box dropped into the capsule from code: the next move steps out of it.
    box("Pillar", {0.9f, 1, 0}, {0.6f, 2, 0.6f});
    cc->move({0, -0.01f, 0});
    Physics::syncTransforms();
    EXPECT_LT(cc->worldCenter().x, 0.6f - 0.5f + 1e-3f);
}

TEST_F(PhysicsControllerTest, SimpleMoveAppliesGravityAndSpeedPerSecond) {
    floor();
    CharacterController* cc = player({0, 1, 0});
    bool grounded = false;
    for (int i = 0; i < 60; ++i) {
        Engine::get().frame(kStep);
        // Unlike move(), this takes units per second and brings its own gravity, so no falling
        // speed is kept here.
        grounded = cc->simpleMove({2, 5, 0});  // the vertical part is ignored
    }
    EXPECT_TRUE(grounded);
    EXPECT_NEAR(cc->transform()->position().x, 60 * 2 * kStep, 0.05f);
    EXPECT_NEAR(feetOf(cc), cc->skinWidth(), 0.03f);
}

TEST_F(PhysicsControllerTest, ResizingTheCapsuleTakesEffectAtOnce) {
    floor();
    box("Duct", {0, 1.75f, 3}, {4, 0.5f, 2});  // underside at 1.5, from z = 2 to 4
    CharacterController* cc = player();
    // Unhindered, 30 frames would reach 2.4, under the duct.
    walk(cc, {0, 0, 1}, 4, 30);
    EXPECT_LT(cc->transform()->position().z, 2);  // too tall
    cc->setHeight(1.2f);
    // The lower centre keeps the feet in place: -0.4 - 0.6 = -1, as before. The top drops from 1
    // to 0.2 above the pivot, about 1.28 in the world, which fits under 1.5.
    cc->setCenter({0, -0.4f, 0});
    walk(cc, {0, 0, 1}, 4, 40);
    EXPECT_GT(cc->transform()->position().z, 4);
}

}  // namespace
