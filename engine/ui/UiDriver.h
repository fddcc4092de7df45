#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Works the UI like a finger, for tests and the autoplay bot. Each call queues pointer steps
// for a finger (touch id kFingerBase + finger); the driver feeds one step per finger at the start
// of each following frame, through the input module, so the whole path (touches, hit-testing,
// events, touch controls) runs as for a player. A click is a press in one frame and a release in
// the next. Targets are named by object path ("Canvas/Panel/Button": the centre of its rectangle
// on screen) or by screen point.
//
// It taps only what a finger could: a point on the screen, and for a path only when the control
// the path names is what a finger at its centre would press (the topmost graphic there belongs
// to it). Anything else (no such object, hidden, off screen, covered, a point off the screen)
// throws Refused, saying why, so a test fails where it asked for the impossible tap. Ask
// reach() or isClickable() first when not reaching is an answer (the bot does).
class UiDriver {
public:
    static constexpr int kFingerBase = 100;

    class Refused : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    // Whether a finger can work the control at `path`, and where; `why` says what stops it.
    struct Reach {
        bool ok = false;
        Vec2 point{0};
        std::string why;
    };
    // `drag`: the finger means to drag the control (its drag handler counts), not to tap it.
    static Reach reach(std::string_view path, bool drag = false);

    static bool click(std::string_view path, int finger = 0);
    static void clickAt(Vec2 screen, int finger = 0);
    static bool press(std::string_view path, int finger = 0);
    static void pressAt(Vec2 screen, int finger = 0);
    static void moveTo(Vec2 screen, int finger = 0);
    static void release(int finger = 0);
    // Press at the start, move in `steps` equal steps (one per frame), release at the end.
    static bool drag(std::string_view path, Vec2 delta, int steps = 5, int finger = 0);
    static void dragAt(Vec2 from, Vec2 to, int steps = 5, int finger = 0);
    // The mouse wheel over a list (`notches` > 0 turns it away from the player: the list shows
    // what is above), fed for the next frame. The path must be reachable as for a drag.
    static bool scroll(std::string_view path, float notches);
    static void scrollAt(Vec2 screen, float notches);

    // Whether every queued step has been fed.
    static bool idle();
    // Runs frames of `dt` until idle, plus one so the last step is processed. For tests: not from
    // inside a frame. Returns the frames run.
    static int runUntilIdle(float dt = 1.f / 60, int maxFrames = 600);

    // The screen point at the centre of an object's rectangle, if it is an active UI object on a
    // canvas that can be seen (a world-space canvas needs a camera).
    static std::optional<Vec2> screenPointOf(std::string_view path);
    static std::optional<Vec2> screenPointOf(GameObject* go);
    // The topmost graphic's object at a screen point, or null.
    static GameObject* topmostAt(Vec2 screen);
    // Whether a tap on it would reach it (reach().ok) and its controls are interactable.
    static bool isClickable(std::string_view path);

    static void install();
    static void clear();
};

}  // namespace engine
