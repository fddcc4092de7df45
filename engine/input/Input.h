#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/AxisSet.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// What the game reads of the player's hands: named virtual buttons and axes, keys, the mouse and
// the fingers on the screen. Feeders (HUD touch controls, the window, scripts, the bot) queue
// presses, releases and values; the module applies them at the start of the frame, so a press is
// "down" on exactly one frame and "up" on exactly one later frame, whoever fed it and when.
class Input {
public:
    // FrameStart hook orders: scripts feed, then the main pass applies the feeds, the UI turns
    // pointers into events (its touch controls feed more), and the late pass applies those too.
    static constexpr int kScriptOrder = -200;
    static constexpr int kApplyOrder = -100;
    static constexpr int kUiOrder = -50;
    static constexpr int kLateApplyOrder = -10;
    static constexpr int kMouseButtonCount = 3;

    // Installs the frame hooks (idempotent). Every feeder calls it.
    static void install();

    // Virtual buttons ("Fire1", "Jump", ...).
    static bool getButton(std::string_view name);
    static bool getButtonDown(std::string_view name);
    static bool getButtonUp(std::string_view name);
    static void setButtonDown(std::string_view name);
    static void setButtonUp(std::string_view name);

    // Axes ("Horizontal", "Mouse X", ...). Buttons and axes are separate even when they share a
    // name: the feeder of a name decides which it feeds.
    static float getAxis(std::string_view name);
    static float getAxisRaw(std::string_view name);
    static void setAxis(std::string_view name, float value);
    static void addAxisDelta(std::string_view name, float delta);
    static void setAxisSmoothing(std::string_view name, const AxisSmoothing& smoothing);

    // Keys.
    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    static void setKeyDown(KeyCode key);
    static void setKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // The mouse: position in pixels from the bottom-left corner; buttons 0 left, 1 right, 2 middle.
    static Vec2 mousePosition();
    static Vec2 mousePositionDelta();
    static Vec2 mouseScrollDelta();
    static bool mousePresent();
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static void setMousePosition(Vec2 position);
    static void setMouseButtonDown(int button);
    static void setMouseButtonUp(int button);
    static void addMouseScroll(Vec2 delta);

    // Where the player points: the first finger on the screen, else the mouse.
    static Vec2 pointerPosition();

    // Fingers, in the order they touched down.
    static int touchCount();
    // An index out of range gives an empty touch (finger -1, Canceled) and a log line.
    static Touch getTouch(int index);
    static const std::vector<Touch>& touches();
    static const Touch* findTouch(int fingerId);
    static void beginTouch(int fingerId, Vec2 position);
    static void moveTouch(int fingerId, Vec2 position);
    static void endTouch(int fingerId, Vec2 position);
    static void cancelTouch(int fingerId);
    // The touch controls that ask to be off without a touch screen read this.
    static bool touchScreenActive();
    static void setTouchScreenActive(bool active);

    // Releases every button and key and zeroes every axis, silently (no up edges).
    static void resetInputAxes();
    // Whether any feed is still queued (a release waiting behind a press, say).
    static bool feedsPending();

    // The frame steps, run by the hooks; public for tools that drive input without frames.
    static void beginFrame();
    static void applyFeeds();
    static void clear();
};

}  // namespace engine
