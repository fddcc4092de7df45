/*
 * Drives the touch-look rigs with scripted finger positions and reads back their angles. A rig
 * first gets a frame to take its rest pose; a finger is then set down, another frame shows the rig
 * where it lies, and the move that follows counts as a drag. The turn grows with sensitivity,
 * pixels and frame time. Loops that build rigs for each case call SetUp() again, which gives the
 * case a new engine, preferences and stage flags.
 */
#include "TouchLookFixture.h"
#include "engine/core/Math.h"
#include "game/data/Constants.h"
#include "game/player/AimControllerCanvas.h"
#include "game/player/MouseLooking.h"
#include "game/player/MouseLookingMachine.h"
#include "game/player/MouseLookingTPS.h"

namespace {

float yawOf(const TouchLook* look) {
    return look->transform()->localEulerAngles().y;
}

}  // namespace

// One turn of 360 is added or taken off, only beyond 360 either way, and then the limits apply:
// -400 becomes -40, but -800 becomes -440 and ends at -90. -360 itself is not wrapped.
TEST(TouchLookClamp, AnglesWrapOnceThenClamp) {
    const struct {
        float angle, min, max, expected;
    } cases[] = {
        {-400, -90, 90, -40}, {400, -90, 90, 40}, {-800, -90, 90, -90},
        {30, -90, 90, 30},    {100, -60, 60, 60}, {-360, -360, 360, -360},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(TouchLook::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
        EXPECT_FLOAT_EQ(AimControllerCanvas::ClampAngle(c.angle, c.min, c.max), c.expected);
    }
}

// One move of 1 pixel and a resting finger: inside the reference rig's 2-pixel dead zone and
// the third-person rig's 1.4, but the mounted gun has none. 3 pixels turn all three.
TEST_F(TouchLookTest, DeadZonesPerRig) {
    for (float step : {1.f, 3.f}) {
        SCOPED_TRACE(step);
        SetUp();
        auto* reference = rig<MouseLooking>();
        auto* machine = rig<MouseLookingMachine>();
        // The mounted gun needs cId equal to machineId, and the third-person rig needs Operate, to
        // turn. With both switched on, the dead zone alone decides.
        machine->machineId = machine->cId = 1;
        auto* tps = rig<MouseLookingTPS>();
        tps->Operate = true;
        begin(0, 640, 360);
        frame();
        move(0, 640 + step, 360);
        frames(10);
        const bool turns = step > 2;
        EXPECT_EQ(reference->rotationXtemp != 0, turns);
        EXPECT_NE(machine->rotationXtemp, 0);
        EXPECT_EQ(tps->rotationXtemp != 0, turns);
        EXPECT_NEAR(yawOf(machine), machine->rotationXtemp, 1e-3);
        EXPECT_NEAR(yawOf(reference), reference->rotationXtemp, 1e-3);
    }
}

TEST_F(TouchLookTest, MachineTurnsOnlyForItsOwnController) {
    for (int current : {0, 1, 2, 5}) {
        SCOPED_TRACE(current);
        SetUp();
        auto* machine = rig<MouseLookingMachine>();
        machine->machineId = 2;
        machine->cId = current;
        begin(0, 640, 360);
        frame();
        move(0, 700, 360);
        frames(3);
        EXPECT_EQ(machine->rotationXtemp != 0, current == 2);
    }
}

TEST_F(TouchLookTest, MachineIgnoresFingersAtTheLeftEdge) {
    auto* machine = rig<MouseLookingMachine>();
    machine->machineId = machine->cId = 1;
    begin(0, 20, 360);  // 640 - 1280 / 2.1 = 30.5
    frame();
    // Both places lie left of 30.5 and this rig has no dead zone, so an index of -1 shows that the
    // finger was not tracked, rather than that it moved too little.
    move(0, 25, 300);
    frames(3);
    EXPECT_EQ(machine->index, -1);
    EXPECT_EQ(machine->rotationX, 0);
}

TEST_F(TouchLookTest, LooksOnlyWhileTheStageIsInPlayAndTheDragAreaIsHeld) {
    // Each row after the first changes one flag of the stage in play. The flags are set after the
    // rig has started, so it has to read them as the finger moves and not once at start.
    const struct {
        const char* name;
        bool started, over, completed, canTouch, turns;
    } cases[] = {
        {"in play", true, false, false, true, true},
        {"not started", false, false, false, true, false},
        {"over", true, true, false, true, false},
        {"completed", true, false, true, true, false},
        {"drag area free", true, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto* look = rig<MouseLooking>();
        stage->isGameStarted = c.started;
        stage->isGameOver = c.over;
        stage->isGameCompleted = c.completed;
        GameController::Instance()->canTouch = c.canTouch;
        begin(0, 640, 360);
        frame();
        move(0, 700, 360);
        frames(3);
        EXPECT_EQ(look->rotationXtemp != 0, c.turns);
    }
}

// The tracked finger lifts while another rests: the view holds, and the rest finger drives it
// from where it lies.
TEST_F(TouchLookTest, HandOverToTheOtherFingerWithoutAJump) {
    auto* look = rig<MouseLooking>();
    begin(0, 600, 300);
    frame();
    move(0, 650, 300);
    frames(30);  // the anchor settles on the resting finger
    const float turned = look->rotationXtemp;
    ASSERT_NE(turned, 0);
    const engine::Quat view = look->transform()->localRotation();
    begin(1, 1000, 500);
    frame();
    // The remaining finger lies 350 pixels right of the lifted one; taken as a drag, that could
    // turn the view by 10 x 350 x 0.02 = 70 degrees. The anchor has to move to it instead. index
    // is 0 although that finger's id is 1, so it is a place among the current touches, not an id.
    end(0, 650, 300);
    frames(4);
    EXPECT_FLOAT_EQ(look->rotationXtemp, turned);
    EXPECT_LT(engine::math::angle(view, look->transform()->localRotation()), 1e-3f);
    EXPECT_EQ(look->index, 0);
    move(1, 1010, 500);
    frames(3);
    EXPECT_GT(look->rotationXtemp, turned);
    // 10 pixels, smoothed: at most twice that in turns of sensitivity x pixels x frame time.
    EXPECT_LT(look->rotationXtemp - turned, 10 * 20 * kDt + 1e-3);
}

TEST_F(TouchLookTest, FullCircleResetsTheYaw) {
    auto* look = rig<MouseLooking>(1000);
    begin(0, 100, 360);
    frame();
    move(0, 120, 360);  // 1000 x 20 px x 0.02 s = 400 degrees
    frame();
    // Going past a full circle sets both angles to 0 rather than leaving the 40 degrees that a
    // wrap would.
    EXPECT_EQ(look->rotationX, 0);
    EXPECT_EQ(look->rotationXtemp, 0);
}

TEST_F(TouchLookTest, PitchIsClampedAndRootSplitsTheAxes) {
    auto* look = rig<MouseLooking>(1000);
    engine::GameObject* pivot = engine::GameObject::create("Pivot");
    look->root = pivot->transform();
    begin(0, 640, 300);
    frame();
    move(0, 650, 200);  // y from the top grows by 100
    frame();
    EXPECT_FLOAT_EQ(look->rotationY, 60);
    EXPECT_NEAR(look->transform()->localEulerAngles().x, 0, 1e-3);
    EXPECT_NEAR(look->transform()->localEulerAngles().y, look->rotationX, 1e-3);
    EXPECT_NEAR(pivot->transform()->localEulerAngles().y, 0, 1e-3);
    // With root set, the rig's own transform takes the yaw and root takes the pitch, with the sign
    // of rotationY reversed. deltaAngle makes the check hold whether the angle reads as -60 or as
    // 300.
    EXPECT_NEAR(engine::math::deltaAngle(0, pivot->transform()->localEulerAngles().x), -60, 1e-2);
}

TEST_F(TouchLookTest, StoredSensitivityIsClampedAndAppliedOnceOverTheAuthoredValue) {
    const std::pair<float, float> cases[] = {{2, 1.5f}, {0.3f, 0.5f}, {1.2f, 1.2f}};
    for (auto [stored, factor] : cases) {
        SCOPED_TRACE(stored);
        SetUp();
        // SetUp() opens new preferences and the rig takes the setting when it starts, so the value
        // is stored between the two. Stored 2 is held to 1.5 and gives 4 x 1.5 = 6; applying it
        // again at each message would give 9 and then 13.5.
        Constants::setSensitivity(stored);
        auto* look = rig<MouseLooking>(4);
        EXPECT_FLOAT_EQ(look->settingsSensitivity, factor);
        EXPECT_FLOAT_EQ(look->sensitivityX, 4 * factor);
        // The briefing closes (twice): the setting is reloaded, not compounded.
        look->gameObject()->sendMessage("setSettingsSensitivity");
        look->gameObject()->sendMessage("setSettingsSensitivity");
        EXPECT_FLOAT_EQ(look->sensitivityX, 4 * factor);
    }
}

TEST_F(TouchLookTest, ThirdPersonAppliesItsOwnFactorOnceAndTurnsOnlyWhenOperated) {
    Constants::setSensitivity(1.5f);
    engine::GameObject* go = engine::GameObject::create("Tps");
    go->setActive(false);
    auto* tps = go->addComponent<MouseLookingTPS>();
    tps->sensitivityX = 2;
    tps->settingsSensitivity = 3;
    go->setActive(true);
    frame();
    EXPECT_FLOAT_EQ(tps->sensitivityX, 3);
    begin(0, 640, 360);
    frame();
    EXPECT_TRUE(tps->canTouch);
    move(0, 700, 360);
    frames(2);
    // Without Operate the finger is still followed and rotationX still changes; only the transform
    // stays at rest.
    EXPECT_NE(tps->rotationX, 0);  // tracked
    EXPECT_NEAR(engine::math::angle(engine::Quat(1, 0, 0, 0), tps->transform()->localRotation()), 0,
                1e-3);
    end(0, 700, 360);
    frame();
    EXPECT_FALSE(tps->canTouch);
}

// The rest pose is taken again 2 s after start; a turn made before then stays where it is.
TEST_F(TouchLookTest, RestPoseRetakenWithoutDoublingTheTurn) {
    auto* look = rig<MouseLooking>();
    begin(0, 640, 360);
    frame();
    move(0, 700, 360);
    frames(5);
    const engine::Quat turned = look->transform()->rotation();
    ASSERT_GT(engine::math::angle(engine::Quat(1, 0, 0, 0), turned), 1);
    // The new rest pose already contains the turn. If the collected angle were applied on top of
    // it again, the view would jump by that much.
    frames(100);  // past 2 s, finger resting
    EXPECT_LT(engine::math::angle(turned, look->transform()->rotation()), 1e-2f);
    move(0, 710, 360);
    frames(3);
    EXPECT_LT(engine::math::angle(turned, look->transform()->rotation()), 10 * 20 * kDt + 0.1f);
}

TEST_F(TouchLookTest, AnchorOnTheHudFingerOnlyWhenItExists) {
    auto* look = rig<MouseLooking>();
    look->controllerPositionTemp = {1, 1};
    // No finger is down here, so even 0 names no touch and the anchor keeps its old value.
    for (int touchIndex : {-1, 0, 3}) {
        GameController::Instance()->touchIndex = touchIndex;
        look->setControllerPositionTemp();
        EXPECT_EQ(look->controllerPositionTemp, engine::Vec2(1, 1)) << touchIndex;
    }
    begin(0, 100, 200);
    begin(1, 300, 400);
    frame();
    GameController::Instance()->touchIndex = 1;
    look->setControllerPositionTemp();
    // With touchIndex 1 the anchor comes from the first touch, at (100, 200), and its y is counted
    // from the top: 720 - 200 = 520.
    EXPECT_EQ(look->controllerPositionTemp, engine::Vec2(100, 720 - 200));
}
