/*
 * Checks how fed touch events turn into per-frame touches with a phase, a position and a delta.
 * Events collect between frames; moves of one finger merge, but its beginning and its end each get
 * a frame of their own. Tests feed events, run a frame and compare the phases of all touches as
 * one short string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

using namespace engine;

namespace {

class TouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        Input::install();
    }
    void frame() { Engine::get().frame(1.f / 60); }
    // The phases of every touch this frame, e.g. "1B 2M".
    static std::string phases() {
        // Indexed by the numeric value of the phase, so the letters must stay in the order of the
        // enum: began, moved, stationary, ended, canceled.
        static const char* names[] = {"B", "M", "S", "E", "C"};
        std::string out;
        for (const Touch& t : Input::touches()) {
            if (!out.empty()) out += ' ';
            out += std::to_string(t.fingerId) + names[int(t.phase)];
        }
        return out;
    }
};

TEST_F(TouchTest, PhasesFollowTheFingers) {
    Input::setMousePosition({500, 500});
    Input::beginTouch(1, {10, 10});
    frame();
    EXPECT_EQ(phases(), "1B");
    Input::moveTouch(1, {15, 10});
    Input::moveTouch(1, {20, 12});  // moves in one frame add up
    Input::beginTouch(2, {300, 300});
    frame();
    EXPECT_EQ(phases(), "1M 2B");
    EXPECT_EQ(Input::pointerPosition(), Vec2(20, 12));  // the first finger, not the mouse
    // Measured from the last frame's position, not the last event: (20, 12) - (10, 10).
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vec2(10, 2));
    EXPECT_EQ(Input::getTouch(0).position, Vec2(20, 12));
    frame();
    EXPECT_EQ(phases(), "1S 2S");
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vec2(0));
    // The lift carries its own position, so the last 5 units of travel still arrive as a delta in
    // the ended frame.
    Input::endTouch(1, {25, 12});
    Input::cancelTouch(2);
    frame();
    EXPECT_EQ(phases(), "1E 2C");
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vec2(5, 0));
    EXPECT_EQ(Input::getTouch(1).position, Vec2(300, 300));  // a cancel stays put
    // An ended or canceled touch is listed for one frame and then gone.
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchTest, BeganAndEndedEachGetAFrame) {
    Input::beginTouch(3, {1, 1});
    Input::moveTouch(3, {2, 2});
    Input::endTouch(3, {4, 4});
    // Only the beginning is shown here; the move and the end wait for the next frame.
    frame();
    EXPECT_EQ(phases(), "3B");
    frame();
    EXPECT_EQ(phases(), "3E");
    EXPECT_EQ(Input::getTouch(0).position, Vec2(4, 4));
    // The waiting move and end merge into one step from (1, 1) to (4, 4).
    EXPECT_EQ(Input::getTouch(0).deltaPosition, Vec2(3, 3));
    // The same finger down again in the frame it was lifted waits for the next frame.
    Input::beginTouch(3, {9, 9});
    frame();
    EXPECT_EQ(phases(), "3B");
}

TEST_F(TouchTest, OutOfRangeTouchIsEmptyAndLogged) {
    std::vector<std::string> lines;
    int id = Log::addListener([&](const LogEntry& e) { lines.push_back(e.message); });
    Touch t = Input::getTouch(-2);
    Log::removeListener(id);
    // A bad index yields a recognisable empty touch, finger -1 and already canceled, with one log
    // line instead of a crash.
    EXPECT_EQ(t.fingerId, -1);
    EXPECT_EQ(t.phase, TouchPhase::Canceled);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("getTouch"), std::string::npos);
}

TEST_F(TouchTest, ScriptedDragMovesEveryFrameAndEndsAtTheTarget) {
    // Starts at 1/60 s and lasts 4/60 s: began on frame 1, moves on frames 2 to 4, ended on frame
    // 5, then two frames without a touch.
    ScriptedInput::touchDrag(0, {0, 0}, {60, 30}, 1.f / 60, 4.f / 60);
    std::vector<Vec2> positions;
    std::string seen;
    for (int i = 0; i < 7; ++i) {
        frame();
        // Cutting one character removes the finger number, which works because finger 0 has a
        // single digit and is the only touch.
        seen += phases().empty() ? "-" : phases().substr(1);
        if (Input::touchCount()) positions.push_back(Input::getTouch(0).position);
    }
    EXPECT_EQ(seen, "BMMME--");
    ASSERT_EQ(positions.size(), 5u);
    // The drag must begin exactly at its start and end exactly at its target, with no drift from
    // the steps between.
    EXPECT_EQ(positions.front(), Vec2(0, 0));
    EXPECT_EQ(positions.back(), Vec2(60, 30));
}

}  // namespace
