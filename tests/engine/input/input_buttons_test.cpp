/*
 * Feeds raw button, axis, key and mouse events into the input layer and checks what scripts read
 * back frame by frame. Events wait until a frame starts, and a button changes state at most once
 * per frame, so several quick changes are spread over the frames that follow. A watcher behaviour
 * records one button as a string with a character per frame, which lets whole sequences be
 * compared at once. Scripted input feeds the same layer at set times, on a clock that ignores the
 * time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

using namespace engine;

namespace {

// What an update saw of one button, frame by frame: 'D' down, 'U' up, 'H' held, '.' nothing.
class ButtonWatcher : public Behaviour {
public:
    std::string button = "Fire1";
    std::string seen;
    // Runs before the button is read in the same update, so a test can feed input mid-frame and
    // prove that the current frame does not see it.
    std::function<void(int64_t)> onUpdate;
    void update() override {
        if (onUpdate) onUpdate(Time::frameCount());
        char c = '.';
        // The checks go from weakest to strongest and the last hit wins: on the frame of a press
        // the button is also held, yet 'D' must be recorded.
        if (Input::getButton(button)) c = 'H';
        if (Input::getButtonDown(button)) c = 'D';
        if (Input::getButtonUp(button)) c = 'U';
        seen += c;
    }
};

class InputTest : public ::testing::Test {
protected:
    // Also called directly by the table test, so it must build a complete fresh state each time
    // and replace the watcher pointer.
    void SetUp() override {
        Engine::reset();
        Input::install();
        watcher = GameObject::create("Watcher")->addComponent<ButtonWatcher>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Engine::get().frame(1.f / 60);
    }
    ButtonWatcher* watcher = nullptr;
};

TEST_F(InputTest, PressAndReleaseEachReportOnExactlyOneFrame) {
    struct Case {
        const char* what;
        std::function<void()> feed;  // before the first frame
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"press, then release two frames later",
         [] {
             Input::setButtonDown("Fire1");
             // Half a frame off the boundary, so rounding cannot shift it: frame 2 is at 2/60 s
             // and frame 3 at 3/60 s, so the release shows in frame 3, giving "DHU".
             ScriptedInput::at(2.5f / 60, [] { Input::setButtonUp("Fire1"); });
         },
         "DHU..."},
        {"press and release in the same frame",
         [] {
             Input::setButtonDown("Fire1");
             // The release is held back one frame, or a quick tap would be lost to scripts that
             // look for the press.
             Input::setButtonUp("Fire1");
         },
         "DU...."},
        {"two presses while held count once",
         [] {
             Input::setButtonDown("Fire1");
             Input::setButtonDown("Fire1");
         },
         "DHHHHH"},
        {"a release without a press is nothing", [] { Input::setButtonUp("Fire1"); }, "......"},
        {"tap, tap in one frame",
         [] {
             // Four changes take four frames, one each, in the order they were fed.
             for (int i = 0; i < 2; ++i) {
                 Input::setButtonDown("Fire1");
                 Input::setButtonUp("Fire1");
             }
         },
         "DUDU.."},
    };
    for (const Case& c : cases) {
        // Starts every case from a reset engine; otherwise a button left held, as in "DHHHHH",
        // would carry over into the next case.
        SetUp();
        c.feed();
        frames(6);
        EXPECT_EQ(watcher->seen, c.expected) << c.what;
    }
}

TEST_F(InputTest, FeedDuringUpdateShowsFromTheNextFrame) {
    // A script pressing in its update: every reader of the frame agrees it was not yet down, and
    // all of them see it down in the next frame only.
    watcher->onUpdate = [](int64_t frame) {
        // Frame numbers start at 1: a press in frame 2 shows as 'D' in the third character, and
        // the release in frame 4 as 'U' in the fifth.
        if (frame == 2) Input::setButtonDown("Fire1");
        if (frame == 4) Input::setButtonUp("Fire1");
    };
    frames(6);
    EXPECT_EQ(watcher->seen, "..DHU.");
}

TEST_F(InputTest, ButtonsAxesAndKeysAreSeparate) {
    Input::setButtonDown("Fire1");
    Input::setAxis("Horizontal", -1);
    Input::setKeyDown(KeyCode::Escape);
    frames(1);
    EXPECT_TRUE(Input::getButton("Fire1"));
    // An axis nobody set reads 0, and a button nobody pressed reads false; sharing a name across
    // the kinds makes no link.
    EXPECT_EQ(Input::getAxisRaw("Fire1"), 0.f);
    EXPECT_FALSE(Input::getButton("Horizontal"));
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), -1.f);
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::getKeyDown(KeyCode::BackQuote));
    frames(1);
    EXPECT_TRUE(Input::getKey(KeyCode::Escape));
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::getAxis("Horizontal"), -1.f);  // a level holds
}

TEST_F(InputTest, AxisDeltasAddUpWithinAFrameAndLapseAtTheNext) {
    Input::addAxisDelta("Mouse X", 2);
    Input::addAxisDelta("Mouse X", 3);
    Input::setAxis("Mouse X", 1);  // a level under the deltas
    frames(1);
    // The level 1 plus the deltas 2 and 3, whatever order they were fed in. The next frame drops
    // the deltas and keeps the level.
    EXPECT_EQ(Input::getAxisRaw("Mouse X"), 6.f);
    frames(1);
    EXPECT_EQ(Input::getAxisRaw("Mouse X"), 1.f);
}

TEST_F(InputTest, SmoothedAxisRampsAtItsSensitivity) {
    Input::setAxisSmoothing("Vertical", {3, 6, true});
    Input::setAxis("Vertical", 1);
    frames(10);  // 10 frames of 1/60 s at 3 units/s
    // 10/60 s at 3 units/s is 0.5, halfway to the target, while the raw value jumps there at once.
    EXPECT_NEAR(Input::getAxis("Vertical"), 0.5f, 1e-4);
    EXPECT_EQ(Input::getAxisRaw("Vertical"), 1.f);
    Input::setAxis("Vertical", 0);
    // 5/60 s at 6 units/s takes off 0.5, exactly what had built up, so the axis is back at rest.
    frames(5);  // gravity 6 units/s
    EXPECT_NEAR(Input::getAxis("Vertical"), 0.f, 1e-4);
}

TEST_F(InputTest, KeyNamesRoundTrip) {
    for (KeyCode k : {KeyCode::Escape, KeyCode::BackQuote, KeyCode::F, KeyCode::G, KeyCode::F1,
                      KeyCode::F12, KeyCode::LeftAlt, KeyCode::LeftControl, KeyCode::Alpha3}) {
        EXPECT_EQ(keyCodeFromName(keyName(k)), k) << keyName(k);
    }
    EXPECT_EQ(keyCodeFromName("F"), KeyCode::F);
    // Names must match exactly, case included; anything unknown gives None.
    EXPECT_EQ(keyCodeFromName("F13"), KeyCode::None);
    EXPECT_EQ(keyCodeFromName("escape"), KeyCode::None);
}

TEST_F(InputTest, MouseButtonsAndPosition) {
    Input::setMousePosition({100, 50});
    Input::setMouseButtonDown(0);
    frames(1);
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 50));
    EXPECT_EQ(Input::pointerPosition(), Vec2(100, 50));
    // The first position has nothing before it to differ from, so it must not appear as a jump
    // from the origin.
    EXPECT_EQ(Input::mousePositionDelta(), Vec2(0));
    Input::setMousePosition({110, 40});
    Input::setMouseButtonUp(0);
    Input::setMouseButtonDown(7);  // no such button: ignored
    frames(1);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    // New minus old: 110 - 100 and 40 - 50.
    EXPECT_EQ(Input::mousePositionDelta(), Vec2(10, -10));
}

TEST_F(InputTest, ResetInputAxesLetsGoSilently) {
    Input::setButtonDown("Jump");
    Input::setAxis("Horizontal", 1);
    frames(1);
    // The held button is dropped without an up event, so nothing that acts on release is
    // triggered.
    Input::resetInputAxes();
    frames(1);
    EXPECT_FALSE(Input::getButton("Jump"));
    EXPECT_FALSE(Input::getButtonUp("Jump"));
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 0.f);
}

TEST_F(InputTest, ScriptRunsOnRealTimeEvenWhenPaused) {
    Time::setTimeScale(0, "test");
    // Pressed at 0.05 s and held for 0.05 s: down on frame 3 (3/60 s) and up on frame 6 (6/60 s).
    ScriptedInput::holdButton("Aim", 0.05f, 0.05f);
    watcher->button = "Aim";
    frames(8);  // frames at 1/60 .. 8/60 s
    EXPECT_EQ(watcher->seen, "..DHHU..");
    EXPECT_TRUE(ScriptedInput::idle());
}

}  // namespace
