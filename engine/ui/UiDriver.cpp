/*
 * Plays scripted finger gestures through the touch input and finds where UI objects are on screen.
 * Gestures are queued per finger as begin, move and end steps, and a frame-start hook feeds one
 * step per finger each frame, so nothing happens until frames run. Path-based calls first turn the
 * object into a screen point, and their result says only that the gesture was queued.
 */
#include "engine/ui/UiDriver.h"

#include <deque>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

namespace {

enum class Op { Begin, Move, End };
struct Step {
    Op op;
    Vec2 at;
};

struct DriverState {
    bool installed = false;
    std::map<int, std::deque<Step>> fingers;  // finger -> steps still to feed
};

DriverState& st() {
    static DriverState s;
    return s;
}

void queue(int finger, Op op, Vec2 at) {
    // Installing here means the first queued gesture sets up the hook that feeds it.
    UiDriver::install();
    st().fingers[finger].push_back({op, at});
}

void feed() {
    for (auto& [finger, steps] : st().fingers) {
        if (steps.empty()) continue;
        // Copied, because pop_front destroys the queued step.
        const Step s = steps.front();
        steps.pop_front();
        // The offset gives scripted fingers their own id range; release must use the same one to
        // find the touch.
        const int id = UiDriver::kFingerBase + finger;
        if (s.op == Op::Begin)
            Input::beginTouch(id, s.at);
        else if (s.op == Op::Move)
            Input::moveTouch(id, s.at);
        else
            Input::endTouch(id, s.at);
    }
}

std::optional<Vec2> pointOrLog(std::string_view path) {
    auto p = UiDriver::screenPointOf(path);
    if (!p) Log::warning("UiDriver :: no UI object to reach at \"" + std::string(path) + "\"");
    return p;
}

}  // namespace

void UiDriver::install() {
    if (st().installed) return;
    st().installed = true;
    UiModule::install();
    Engine::get().addHook(Phase::FrameStart, feed, Input::kScriptOrder + 50);
    Engine::get().addHook(Phase::Reset, clear);
}

// Drops steps not yet fed; a touch already begun is not ended here.
void UiDriver::clear() {
    st().fingers.clear();
}

bool UiDriver::idle() {
    // Drained queues stay in the map, so each one is tested rather than the map.
    for (auto& [finger, steps] : st().fingers) {
        if (!steps.empty()) return false;
    }
    return true;
}

// Returns the number of frames run. With no other input pending, a click takes three: begin, end
// and the closing frame. A result equal to maxFrames may mean that steps remain, and the closing
// frame is then left out.
int UiDriver::runUntilIdle(float dt, int maxFrames) {
    int n = 0;
    while (n < maxFrames && (!idle() || Input::feedsPending())) {
        Engine::get().frame(dt);
        ++n;
    }
    if (n < maxFrames) {
        Engine::get().frame(dt);  // the last release lifts the finger in this one
        ++n;
    }
    return n;
}

void UiDriver::pressAt(Vec2 screen, int finger) {
    queue(finger, Op::Begin, screen);
}
void UiDriver::moveTo(Vec2 screen, int finger) {
    queue(finger, Op::Move, screen);
}

void UiDriver::release(int finger) {
    auto& steps = st().fingers[finger];
    // Lift where the finger will be: the last queued place, else where it is now.
    Vec2 at(0);
    // After a queued press at (10, 10) and a move to (50, 10), the lift is at (50, 10). With
    // nothing queued and no touch it is at (0, 0).
    if (!steps.empty())
        at = steps.back().at;
    else if (const Touch* t = Input::findTouch(kFingerBase + finger))
        at = t->position;
    queue(finger, Op::End, at);
}

void UiDriver::clickAt(Vec2 screen, int finger) {
    pressAt(screen, finger);
    queue(finger, Op::End, screen);
}

bool UiDriver::click(std::string_view path, int finger) {
    auto p = pointOrLog(path);
    if (p) clickAt(*p, finger);
    return bool(p);
}

bool UiDriver::press(std::string_view path, int finger) {
    auto p = pointOrLog(path);
    if (p) pressAt(*p, finger);
    return bool(p);
}

void UiDriver::dragAt(Vec2 from, Vec2 to, int steps, int finger) {
    pressAt(from, finger);
    steps = std::max(steps, 1);
    // Starts at 1, since the press covers the start point, and ends exactly on the target: 0 to
    // 100 in 4 steps moves to 25, 50, 75 and 100. At least one move is made.
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (float(i) / float(steps)), finger);
    queue(finger, Op::End, to);
}

bool UiDriver::drag(std::string_view path, Vec2 delta, int steps, int finger) {
    auto p = pointOrLog(path);
    if (p) dragAt(*p, *p + delta, steps, finger);
    return bool(p);
}

std::optional<Vec2> UiDriver::screenPointOf(std::string_view path) {
    return screenPointOf(GameObject::find(path));
}

std::optional<Vec2> UiDriver::screenPointOf(GameObject* go) {
    if (!go || !go->activeInHierarchy()) return std::nullopt;
    RectTransform* rt = go->getComponent<RectTransform>();
    Canvas* canvas = go->getComponentInParent<Canvas>();
    if (!rt || !canvas) return std::nullopt;
    Canvas* root = canvas->rootCanvas();
    auto camera = root->eventCamera();
    // A world-space canvas has no screen position without a camera; in other modes a null camera
    // means world units are pixels.
    if (root->renderMode() == RenderMode::WorldSpace && !camera) return std::nullopt;
    auto c = rt->worldCorners();
    // The midpoint of two opposite corners is the rectangle's centre.
    return RectUtility::worldToScreenPoint(camera.get(), (c[0] + c[2]) * 0.5f);
}

GameObject* UiDriver::topmostAt(Vec2 screen) {
    auto hits = UiRaycaster::raycastAll(screen);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

bool UiDriver::isClickable(std::string_view path) {
    GameObject* go = GameObject::find(path);
    auto p = screenPointOf(go);
    // This also covers a path that finds nothing, so go is not null below.
    if (!p) return false;
    GameObject* top = topmostAt(*p);
    // A child on top, such as a button's label, counts as the object; anything else covering its
    // centre blocks it.
    if (!top || (top != go && !top->transform()->isChildOf(go->transform()))) return false;
    // An object with no Selectable passes this check.
    for (Selectable* s : go->getComponents<Selectable>()) {
        if (!s->isInteractable()) return false;
    }
    return true;
}

}  // namespace engine
