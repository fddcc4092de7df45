/*
 * Gathers what feeders report about buttons, keys, axes, the mouse and touches, and shows it to
 * the game as one state per frame. The feeding setters call install() and queue their report,
 * which applyFeeds() then makes visible. Each frame the first hook clears the old edges and deltas
 * and applies the queues; the second applies what was fed in between and smooths the axes.
 * Everything lives in the single InputState behind st().
 */
#include "engine/input/Input.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Cursor.h"
#include "engine/input/EdgeSet.h"
#include "engine/input/TouchSet.h"

namespace engine {

namespace {

struct InputState {
    bool installed = false;
    EdgeSet<std::string> buttons;
    EdgeSet<int> keys;
    EdgeSet<int> mouseButtons;
    AxisSet axes;
    TouchSet touches;
    // The pending values collect reports between passes; the others are what the getters return.
    Vec2 mouse{0}, mouseDelta{0}, pendingMouse{0}, scroll{0}, pendingScroll{0};
    bool mouseMoved = false, mousePresent = false;
    bool touchScreen = true;
};

InputState& st() {
    static InputState s;
    return s;
}

// Guards the feeding side only: a button that is never queued simply reads as up.
bool validButton(int b) {
    return b >= 0 && b < Input::kMouseButtonCount;
}

}  // namespace

void Input::install() {
    InputState& s = st();
    if (s.installed) return;
    s.installed = true;
    Engine& e = Engine::get();
    e.addHook(
        Phase::FrameStart,
        [] {
            beginFrame();
            applyFeeds();
        },
        kApplyOrder);
    e.addHook(
        Phase::FrameStart,
        [] {
            // No beginFrame() here, so edges and deltas from the first pass stay visible for the
            // whole frame.
            applyFeeds();
            // Smoothing runs only in this pass, so the frame time counts once; applyFeeds() alone
            // does not move a smoothed axis.
            st().axes.smooth(Time::unscaledDeltaTime());
        },
        kLateApplyOrder);
    e.addHook(Phase::Reset, [] { clear(); });
}

// Queued feeds are left alone, so a release held back from the last frame is applied in this one.
void Input::beginFrame() {
    InputState& s = st();
    s.buttons.beginFrame();
    s.keys.beginFrame();
    s.mouseButtons.beginFrame();
    s.axes.beginFrame();
    s.touches.beginFrame();
    s.mouseDelta = Vec2(0);
    s.scroll = Vec2(0);
}

void Input::applyFeeds() {
    InputState& s = st();
    s.buttons.process();
    s.keys.process();
    s.mouseButtons.process();
    s.axes.process();
    s.touches.process();
    if (s.mouseMoved) {
        // Added up because several passes may run in one frame: from x 10, a pass to 14 and
        // another to 20 give 4 + 6 = 10. The delta must be taken before mouse is overwritten.
        s.mouseDelta += s.pendingMouse - s.mouse;
        s.mouse = s.pendingMouse;
        s.mouseMoved = false;
    }
    s.scroll += s.pendingScroll;
    // Emptied so that the next pass does not count the same scroll again.
    s.pendingScroll = Vec2(0);
}

void Input::clear() {
    InputState& s = st();
    // The flag outlives the reset; otherwise the next feeder would add the hooks a second time and
    // every frame step would run twice.
    const bool installed = s.installed;
    s = InputState{};
    s.installed = installed;
    Cursor::reset();
}

// ---- buttons and axes ----------------------------------------------------------------------

bool Input::getButton(std::string_view name) {
    return st().buttons.held(std::string(name));
}
bool Input::getButtonDown(std::string_view name) {
    return st().buttons.wentDown(std::string(name));
}
bool Input::getButtonUp(std::string_view name) {
    return st().buttons.wentUp(std::string(name));
}

void Input::setButtonDown(std::string_view name) {
    install();
    st().buttons.queue(std::string(name), true);
}
void Input::setButtonUp(std::string_view name) {
    install();
    st().buttons.queue(std::string(name), false);
}

float Input::getAxis(std::string_view name) {
    return st().axes.smoothed(name);
}
float Input::getAxisRaw(std::string_view name) {
    return st().axes.raw(name);
}

void Input::setAxis(std::string_view name, float value) {
    install();
    st().axes.queueLevel(name, value);
}
void Input::addAxisDelta(std::string_view name, float delta) {
    install();
    st().axes.queueDelta(name, delta);
}
// Takes effect at once instead of being queued, and creates the axis if nothing has fed it yet.
void Input::setAxisSmoothing(std::string_view name, const AxisSmoothing& smoothing) {
    st().axes.setSmoothing(name, smoothing);
}

// ---- keys ----------------------------------------------------------------------------------

bool Input::getKey(KeyCode key) {
    return st().keys.held(int(key));
}
bool Input::getKeyDown(KeyCode key) {
    return st().keys.wentDown(int(key));
}
bool Input::getKeyUp(KeyCode key) {
    return st().keys.wentUp(int(key));
}
// Counts mouse buttons as keys, but not the named virtual buttons.
bool Input::anyKey() {
    return st().keys.anyHeld() || st().mouseButtons.anyHeld();
}
bool Input::anyKeyDown() {
    return st().keys.anyDown() || st().mouseButtons.anyDown();
}

// Repeated presses are harmless: EdgeSet drops a press of a key that is already held, so there is
// no second down edge.
void Input::setKeyDown(KeyCode key) {
    if (key == KeyCode::None) return;
    install();
    st().keys.queue(int(key), true);
}
void Input::setKeyUp(KeyCode key) {
    if (key == KeyCode::None) return;
    install();
    st().keys.queue(int(key), false);
}

// ---- mouse ---------------------------------------------------------------------------------

Vec2 Input::mousePosition() {
    return st().mouse;
}
Vec2 Input::mousePositionDelta() {
    return st().mouseDelta;
}
Vec2 Input::mouseScrollDelta() {
    return st().scroll;
}
bool Input::mousePresent() {
    return st().mousePresent;
}
bool Input::getMouseButton(int b) {
    return st().mouseButtons.held(b);
}
bool Input::getMouseButtonDown(int b) {
    return st().mouseButtons.wentDown(b);
}
bool Input::getMouseButtonUp(int b) {
    return st().mouseButtons.wentUp(b);
}

void Input::setMousePosition(Vec2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    install();
    InputState& s = st();
    if (!s.mousePresent) s.mouse = position;  // no jump from the origin on the first report
    // Only the latest position is kept, so several reports before a pass become one movement from
    // the old position to the last.
    s.pendingMouse = position;
    s.mouseMoved = true;
    s.mousePresent = true;
}
void Input::setMouseButtonDown(int b) {
    if (!validButton(b)) return;
    install();
    st().mousePresent = true;
    st().mouseButtons.queue(b, true);
}
void Input::setMouseButtonUp(int b) {
    if (!validButton(b)) return;
    install();
    st().mouseButtons.queue(b, false);
}
void Input::addMouseScroll(Vec2 delta) {
    if (!std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
    install();
    st().pendingScroll += delta;
}

// ---- touches -------------------------------------------------------------------------------

Vec2 Input::pointerPosition() {
    // A lifted finger stays in the list until the next beginFrame(), so on the frame of its
    // release this still gives the finger's position and not the mouse's.
    const auto& all = st().touches.touches();
    return all.empty() ? st().mouse : all.front().position;
}

int Input::touchCount() {
    return int(st().touches.touches().size());
}
// This is the live list, which beginFrame() and applyFeeds() change; copy a touch to keep it
// across frames.
const std::vector<Touch>& Input::touches() {
    return st().touches.touches();
}
const Touch* Input::findTouch(int fingerId) {
    return st().touches.find(fingerId);
}

Touch Input::getTouch(int index) {
    const auto& all = st().touches.touches();
    if (index < 0 || index >= int(all.size())) {
        Log::error("Input :: getTouch : no touch " + std::to_string(index) + " of " +
                   std::to_string(all.size()));
        return Touch{};
    }
    return all[size_t(index)];
}

void Input::beginTouch(int id, Vec2 p) {
    install();
    st().touches.queue(TouchSet::Op::Begin, id, p);
}
void Input::moveTouch(int id, Vec2 p) {
    install();
    st().touches.queue(TouchSet::Op::Move, id, p);
}
void Input::endTouch(int id, Vec2 p) {
    install();
    st().touches.queue(TouchSet::Op::End, id, p);
}
void Input::cancelTouch(int id) {
    install();
    // The position is a filler: a cancel leaves the finger where it was last seen.
    st().touches.queue(TouchSet::Op::Cancel, id, Vec2(0));
}

bool Input::touchScreenActive() {
    return st().touchScreen;
}
void Input::setTouchScreenActive(bool active) {
    st().touchScreen = active;
}

// Touches, mouse position and scroll are not affected. A key still physically down reads as up
// until it is pressed again, and its later release is ignored because the key is no longer held.
void Input::resetInputAxes() {
    InputState& s = st();
    s.buttons.clear();
    s.keys.clear();
    s.mouseButtons.clear();
    s.axes.zeroAll();
}

// Axes, mouse movement and scroll are left out because one applyFeeds() uses them up whole; only
// edges and touches can be held over to another frame.
bool Input::feedsPending() {
    const InputState& s = st();
    return !s.buttons.idle() || !s.keys.idle() || !s.mouseButtons.idle() || !s.touches.idle();
}

}  // namespace engine
