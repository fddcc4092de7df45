#include <cmath>

#include "SoldierFixture.h"

using engine::Input;
using engine::Vec3;

namespace {

struct RunCase {
    const char* name;
    float h, v;
    bool crouched;
    float speed;
    bool running;
};

}  // namespace

// "Fire2" runs only when moving forward and standing.
TEST_F(SoldierTest, RunNeedsForwardMotionAndStanding) {
    const RunCase cases[] = {
        {"forward", 0, 1, false, 8, true},
        {"backward", 0, -1, false, 4, false},
        {"sideways", 1, 0, false, 4, false},
        {"crouched forward", 0, 1, true, 1, false},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        makeSoldier();
        soldier->crouching = c.crouched;
        wake();
        Input::setAxis("Horizontal", c.h);
        Input::setAxis("Vertical", c.v);
        Input::setButtonDown("Fire2");
        run(1);
        EXPECT_FLOAT_EQ(soldier->speed, c.speed);
        EXPECT_EQ(soldier->running, c.running);
    }
}

TEST_F(SoldierTest, WalksAlongTheCameraYawAndStaysPutWithoutInput) {
    makeSoldier();
    engine::GameObject* cam = engine::GameObject::create("Camera");
    cam->transform()->setEulerAngles({20, 90, 0});  // facing +X, pitched down
    soldier->mycamera = cam->transform();
    wake();
    run(1);
    const Vec3 rest = soldier->transform()->position();
    EXPECT_TRUE(std::isfinite(rest.x) && std::isfinite(rest.y) && std::isfinite(rest.z));
    EXPECT_NEAR(rest.x, 0, 1e-4);
    EXPECT_NEAR(rest.z, 0, 1e-4);

    Input::setAxis("Vertical", 1);
    run(1);
    const Vec3 moved = soldier->transform()->position() - rest;
    EXPECT_NEAR(moved.x, 4, 0.2);  // normal speed, along the camera's yaw only
    EXPECT_NEAR(moved.z, 0, 0.05);
    EXPECT_NEAR(soldier->right.x, 0, 1e-5);
    EXPECT_NEAR(soldier->right.z, -1, 1e-5);
}

struct CrouchCase {
    const char* name;
    float ceilingHeight;  // 0: none
    bool crouches;
};

TEST_F(SoldierTest, CrouchAndStandNeedClearanceAbove) {
    const CrouchCase cases[] = {
        {"open sky", 0, true},
        {"high ceiling", 2.5f, true},
        {"low ceiling", 2.15f, false},
    };
    for (const CrouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.ceilingHeight > 0) ceiling(c.ceilingHeight);
        makeSoldier();
        wake();
        run(0.5f);
        Input::setButtonDown("Crouch");
        frame();
        Input::setButtonUp("Crouch");
        run(0.2f);
        EXPECT_EQ(soldier->crouching, c.crouches);
        EXPECT_FLOAT_EQ(soldier->controller->height(), c.crouches ? 1.f : 2.f);
        EXPECT_FLOAT_EQ(soldier->controller->center().y, c.crouches ? 0.5f : 1.f);
        EXPECT_EQ(soldier->canrun, !c.crouches);
        EXPECT_FLOAT_EQ(soldier->cameranextposition, c.crouches ? 0.9f : 1.75f);
    }
}

// Crouched under a ceiling that leaves no room to stand, a jump keeps the crouch.
TEST_F(SoldierTest, JumpWhileCrouchedStandsOnlyWithRoom) {
    for (bool room : {true, false}) {
        SCOPED_TRACE(room ? "room" : "no room");
        SetUp();
        if (!room) ceiling(2.15f);
        makeSoldier();
        soldier->crouching = true;
        wake();
        run(2);  // past the first allowed jump time (the drop pushed it on)
        Input::setButtonDown("Jump");
        frame();
        Input::setButtonUp("Jump");
        EXPECT_EQ(soldier->crouching, !room);
        EXPECT_FLOAT_EQ(soldier->moveDirection.y, 2);
    }
}

TEST_F(SoldierTest, JumpsAreSpacedAndRefusedInTheAir) {
    makeSoldier();
    soldier->jumpclip = clip("jump", 0.1f);
    wake();
    run(1.3f);
    Input::setButtonDown("Jump");  // held throughout
    int jumps = 0;
    float lastJump = -10;
    for (int i = 0; i < 250; ++i) {
        const float before = soldier->nextjump;
        frame();
        if (soldier->nextjump != before && soldier->moveDirection.y == soldier->jumpHeight) {
            EXPECT_GE(engine::Time::time() - lastJump, 1.5f + 0.2f);  // interval plus the flight
            lastJump = engine::Time::time();
            ++jumps;
        }
    }
    EXPECT_GE(jumps, 2);
    EXPECT_LE(jumps, 4);
}

// A landing plays its sound only when 0.8 s have passed since the last one (in the air the
// step loop is paused, so it is silent at touch-down).
TEST_F(SoldierTest, LandingSoundWaitsForItsInterval) {
    makeSoldier({0, 1.5f, 0});
    auto land = clip("land", 0.2f);
    soldier->landclip = land;
    soldier->walkloop = clip("walk", 0.4f);
    wake();
    run(1);
    EXPECT_EQ(started(land), 1);  // the drop onto the floor
    auto hop = [&] {
        soldier->transform()->setPosition(soldier->transform()->position() + Vec3(0, 0.3f, 0));
        run(0.4f);
    };
    hop();  // 0.4 s after the last landing
    EXPECT_TRUE(soldier->controller->isGrounded());
    EXPECT_EQ(started(land), 1);
    run(0.5f);
    hop();
    EXPECT_EQ(started(land), 2);

    // Walking and jumping: a landing every jump, the steps starting again after each.
    Input::setAxis("Vertical", 1);
    Input::setButtonDown("Jump");
    run(5);
    EXPECT_GE(started(land), 4);
    EXPECT_GT(started(soldier->walkloop), 2);
}

TEST_F(SoldierTest, LadderClimbsHidesWeaponsAndGroundEndsIt) {
    makeSoldier({0, 0.6f, 0});
    soldier->climbladder = true;
    soldier->climbdirection = {0, 1, 0};
    soldier->ladderforward = {1, 0, 0};
    wake();
    // The ladder zone keeps the ladder's point level with the soldier, on its line.
    auto climb = [&](float v, float seconds) {
        Input::setAxis("Vertical", v);
        for (float t = 0; t < seconds; t += kDt) {
            soldier->ladderposition = {0.2f, soldier->transform()->position().y, 0};
            frame();
        }
    };
    climb(1, 0.5f);
    EXPECT_TRUE(selector->hideweapons);
    EXPECT_FALSE(soldier->rotatescript->enabled());
    EXPECT_GT(soldier->transform()->position().y, 1.4f);
    EXPECT_GT(soldier->transform()->position().x, 0.1f);  // pulled toward the ladder line
    EXPECT_GT(soldier->transform()->forward().x, 0.9f);   // turned to face the ladder

    climb(-1, 2);
    EXPECT_TRUE(soldier->controller->isGrounded());
    EXPECT_FALSE(selector->hideweapons);
    EXPECT_TRUE(soldier->rotatescript->enabled());
}
