/*
 * Feeds mouse movement and keys through Input and checks the resulting rotation: the body's yaw,
 * then the camera's tilt and its cursor toggle. The camera tests use a small fixture of their own,
 * as they need no soldier, floor or physics.
 */
#include "SoldierFixture.h"
#include "engine/input/Cursor.h"
#include "game/player/camerarotate.h"

using engine::Input;

TEST_F(SoldierTest, BodyTurnsSlowerWhileZoomed) {
    makeSoldier();
    wake();
    // A first frame gets start-up done, so the next ones measure only the turn.
    frame();
    for (bool zoomed : {false, true}) {
        selector->isZoomed = zoomed;
        const float before = soldier->transform()->localEulerAngles().y;
        Input::addAxisDelta("Mouse X1", 10);
        frame();
        // axis x sensitivity x smooth x frame time
        const float expected = 10 * (zoomed ? 2.f : 6.f) * 0.5f * kDt;
        // The turn is 10 * 6 * 0.5 * 0.02 = 0.6 degrees normally and 0.2 while zoomed.
        EXPECT_NEAR(soldier->transform()->localEulerAngles().y - before, expected, 1e-3) << zoomed;
    }
}

class CameraTiltTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        cam = engine::GameObject::create("Camera")->addComponent<camerarotate>();
        // A yaw other than zero shows whether tilting overwrites it.
        cam->transform()->setLocalEulerAngles({0, 30, 0});
    }
    void frame() { engine::Engine::get().frame(0.02f); }
    camerarotate* cam = nullptr;
};

TEST_F(CameraTiltTest, TiltIsClampedAndKeepsTheYaw) {
    Input::addAxisDelta("Mouse Y1", 100000);
    frame();
    EXPECT_FLOAT_EQ(cam->rotationY, 70);
    const engine::Vec3 e = cam->transform()->localEulerAngles();
    // Looking up is a negative x angle, so a tilt of 70 reads as 360 - 70 = 290.
    EXPECT_NEAR(e.x, 290, 1e-3);
    EXPECT_NEAR(e.y, 30, 1e-3);
    Input::setButtonDown("Aim");
    Input::addAxisDelta("Mouse Y1", -10);
    frame();
    EXPECT_FLOAT_EQ(cam->sensitivityY, 2);
    // Aiming lowers the sensitivity to 2, so the tilt drops by 0.2 to 69.8.
    EXPECT_NEAR(cam->rotationY, 70 - 10 * 2 * 0.5f * 0.02f, 1e-4);
}

// One flip per press, however long the key is held.
TEST_F(CameraTiltTest, EscapeTogglesTheCursorOncePerPress) {
    frame();
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
    Input::setKeyDown(engine::KeyCode::Escape);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_TRUE(cam->stop);
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Confined);
    EXPECT_TRUE(engine::Cursor::visible());
    Input::setKeyUp(engine::KeyCode::Escape);
    // A frame with the key up is needed for the next press to count as new.
    frame();
    Input::setKeyDown(engine::KeyCode::Escape);
    // The even count matters: flipping on each held frame would bring stop back to true after
    // four.
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_FALSE(cam->stop);
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
}
