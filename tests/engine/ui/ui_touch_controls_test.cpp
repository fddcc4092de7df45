/*
 * Drives the on-screen touch controls with UiDriver's fingers and reads the result through Input,
 * as game code would. A finger's press, move or release takes effect when frames run, so each test
 * queues its actions, runs a set number of frames and then checks buttons or axes. The frame
 * counts matter, since down, up and pad movement last a single frame.
 */
#include "UiTestKit.h"

#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchPad.h"
#include "engine/ui/VirtualJoystick.h"

using namespace engine;

namespace {

// What updates saw of "Fire1", frame by frame.
class FireWatcher : public Behaviour {
public:
    std::string seen;
    // One letter a frame: H held, D down, U up, a dot for none. Down and up are tested after held
    // because they replace it.
    void update() override {
        char c = Input::getButton("Fire1") ? 'H' : '.';
        if (Input::getButtonDown("Fire1")) c = 'D';
        if (Input::getButtonUp("Fire1")) c = 'U';
        seen += c;
    }
};

using TouchControlsTest = UiTest;

TEST_F(TouchControlsTest, TouchButtonHoldsItsVirtualButton) {
    auto* watcher = GameObject::create("Watcher")->addComponent<FireWatcher>();
    panel("Fire", {400, -200}, {120, 120})->addComponent<TouchButton>()->setButtonName("Fire1");
    UiDriver::press("Canvas/Fire", 0);
    UiDriver::press("Canvas/Fire", 1);  // a second finger on it changes nothing
    frames(3);
    UiDriver::release(0);
    frames(2);
    UiDriver::release(1);
    // The three runs of frames give DHH, then HH while the second finger still holds, then U and
    // two dots.
    frames(3);
    // Down and up are each seen on exactly one frame, in the frame the finger moves.
    EXPECT_EQ(watcher->seen, "DHHHHU..");
}

TEST_F(TouchControlsTest, HidingAHeldTouchButtonLetsItGo) {
    GameObject* fire = panel("Fire", {0, 0}, {120, 120});
    // No name is set, so the check on "Fire1" also covers the default name.
    fire->addComponent<TouchButton>();
    UiDriver::press("Canvas/Fire");
    frames(2);
    EXPECT_TRUE(Input::getButton("Fire1"));
    fire->setActive(false);
    // The finger is never lifted: deactivating the object alone must produce the release, or the
    // button would stay held.
    frames(1);
    EXPECT_TRUE(Input::getButtonUp("Fire1"));
}

TEST_F(TouchControlsTest, TouchScreenFlagSwitchesControlsOff) {
    auto* b = panel("Jump", {0, 0}, {120, 120})->addComponent<TouchButton>();
    b->setButtonName("Jump");
    b->setDisableWhenTouchScreenInactive(true);
    Input::setTouchScreenActive(false);
    UiDriver::click("Canvas/Jump");
    UiDriver::runUntilIdle();
    EXPECT_FALSE(Input::getButtonUp("Jump"));
    // The touch screen is still flagged inactive; clearing the condition alone makes the button
    // work again.
    b->setDisableWhenTouchScreenInactive(false);  // the tutorial clears the condition
    UiDriver::press("Canvas/Jump");
    frames(1);
    EXPECT_TRUE(Input::getButtonDown("Jump"));
}

TEST_F(TouchControlsTest, JoystickFeedsAxesWithinItsRange) {
    canvas->setScaleFactor(2);  // 100 canvas units are 200 pixels
    GameObject* stick = panel("Stick", {-200, -100}, {150, 150});  // its middle at (240, 160)
    auto* j = stick->addComponent<VirtualJoystick>();
    // The range is in canvas units, not pixels: 50 pixels at scale 2 are 25 units, half of 50,
    // hence the axis value 0.5 below.
    j->movementRange = 50;
    GameObject* knob = panel("Knob", {0, 0}, {40, 40}, stick);
    // The knob lies over the stick's middle, where the finger goes down, so it is taken out of hit
    // testing and the press meets the stick.
    knob->getComponent<Image>()->setRaycastTarget(false);
    j->handle = Ref<RectTransform>(knob->getComponent<RectTransform>());
    auto centre = UiDriver::screenPointOf("Canvas/Stick");
    ASSERT_TRUE(centre);
    UiDriver::pressAt(*centre);
    UiDriver::moveTo(*centre + Vec2(50, 0));  // 25 canvas units right
    frames(2);
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Vertical"), 0);
    EXPECT_EQ(knob->getComponent<RectTransform>()->anchoredPosition(), Vec2(25, 0));
    // 400 pixels are 200 units, four times the range, yet the axis stops at 1.
    UiDriver::moveTo(*centre + Vec2(0, 400));  // far past the range: clamped
    frames(1);
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Vertical"), 1);
    UiDriver::release();
    frames(2);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 0);
    EXPECT_EQ(Input::getAxisRaw("Vertical"), 0);
}

TEST_F(TouchControlsTest, TouchPadAddsItsMovementForTheFrame) {
    auto* pad = panel("Look", {300, 0}, {600, 700})->addComponent<TouchPad>();
    pad->xSensitivity = 0.5f;
    const Vec2 start = fromCentre({300, 0});
    UiDriver::pressAt(start);
    UiDriver::moveTo(start + Vec2(8, -4));  // under the drag threshold: still counted
    UiDriver::moveTo(start + Vec2(8, -4));  // resting
    UiDriver::moveTo(start + Vec2(28, 6));
    std::vector<Vec2> seen;
    for (int i = 0; i < 4; ++i) {
        frames(1);
        seen.push_back({Input::getAxisRaw("Mouse X"), Input::getAxisRaw("Mouse Y")});
    }
    // The four queued actions are taken one a frame. The press gives nothing; the move by (8, -4)
    // gives (4, -4), as only x is halved; resting gives zero; the last step is (20, 10) from the
    // previous point, not from the start, and gives (10, 10).
    EXPECT_EQ(seen, (std::vector<Vec2>{{0, 0}, {4, -4}, {0, 0}, {10, 10}}));
}

}  // namespace
