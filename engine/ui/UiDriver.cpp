/*
 * Plays scripted finger gestures into Input as touches. Gesture calls queue steps for a finger,
 * and a frame-start hook hands Input one step of each finger per frame, so a gesture moves on only
 * while frames run. Click, press, drag and scroll by path first ask reachOf whether a finger at
 * the object's centre would get to it, and throw Refused with the reason if not. The wheel skips
 * the queue and goes to Input at once. The queues sit in one shared state, which the engine's
 * Reset phase empties.
 */
#include "engine/ui/UiDriver.h"

#include <cstdio>
#include <deque>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerProcessor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/ScrollView.h"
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
    UiDriver::install();
    st().fingers[finger].push_back({op, at});
}

// One step per finger per frame keeps a press and its release in different frames: a click takes
// two frames, a drag of 4 moves takes six. Different fingers advance in the same frame. A finger
// whose queue has run out stays in the map and is skipped.
void feed() {
    for (auto& [finger, steps] : st().fingers) {
        if (steps.empty()) continue;
        const Step s = steps.front();
        steps.pop_front();
        const int id = UiDriver::kFingerBase + finger;
        if (s.op == Op::Begin)
            Input::beginTouch(id, s.at);
        else if (s.op == Op::Move)
            Input::moveTouch(id, s.at);
        else
            Input::endTouch(id, s.at);
    }
}

std::string point(Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", double(p.x), double(p.y));
    return buf;
}

std::string quoted(const GameObject* go) {
    return "\"" + go->path() + "\"";
}

// The edges count as on screen: x = 1920 passes on a screen 1920 wide.
bool onScreen(Vec2 p) {
    const Vec2 size = Screen::size();
    return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y;
}

void checkOnScreen(Vec2 p, const char* what) {
    if (onScreen(p)) return;
    const Vec2 size = Screen::size();
    throw UiDriver::Refused(std::string("UiDriver: ") + what + " at " + point(p) + " is off the " +
                            std::to_string(int(size.x)) + " x " + std::to_string(int(size.y)) +
                            " screen");
}

// The object at a path, active or not (to say what hides it).
GameObject* findAny(std::string_view path) {
    // The fallback matches root names by hand: "Canvas/HUD" splits into the root "Canvas" and the
    // rest "HUD". A root with the right name but without the rest does not end the search, as
    // another root may share its name.
    if (GameObject* go = GameObject::find(path)) return go;
    const size_t cut = path.find('/');
    const std::string_view head = path.substr(0, cut);
    for (Scene* scene : Engine::get().allScenes()) {
        for (GameObject* root : scene->rootObjects()) {
            if (root->name() != head) continue;
            if (cut == std::string_view::npos) return root;
            if (Transform* t = root->transform()->find(path.substr(cut + 1)))
                return t->gameObject();
        }
    }
    return nullptr;
}

// The object a finger's press (or drag) on `hit` goes to.
GameObject* ownerOf(GameObject* hit, bool drag) {
    // A drag that finds no drag owner falls back to whatever would take the press.
    if (drag) {
        if (GameObject* g = PointerProcessor::dragOwner(hit)) return g;
    }
    return PointerProcessor::pressOwner(hit);
}

UiDriver::Reach reachOf(std::string_view path, bool drag) {
    UiDriver::Reach r;
    auto refuse = [&](const std::string& why) {
        r.why = "\"" + std::string(path) + "\" " + why;
        return r;
    };
    GameObject* go = findAny(path);
    if (!go) return refuse("is no object");
    if (!go->activeInHierarchy()) {
        // The walk goes on to the root, so `off` ends as the outermost inactive object. With A and
        // C off in A/B/C, the message names A.
        GameObject* off = go;
        for (GameObject* g = go; g; g = g->parentObject()) {
            if (!g->activeSelf()) off = g;
        }
        return refuse(off == go ? "is hidden (inactive)"
                                : "is hidden: " + quoted(off) + " is inactive");
    }
    Canvas* canvas = go->getComponentInParent<Canvas>();
    if (!go->getComponent<RectTransform>() || !canvas) return refuse("is not on a canvas");
    for (GameObject* g = go; g; g = g->parentObject()) {
        if (Canvas* c = g->getComponent<Canvas>(); c && !c->enabled())
            return refuse("is hidden: the canvas of " + quoted(g) + " is off");
    }
    if (CanvasGroup::groupAlpha(go) <= 0) return refuse("is hidden: faded out by a canvas group");
    auto p = UiDriver::screenPointOf(go);
    if (!p) return refuse("cannot be seen (a world-space canvas without a camera)");
    // Starts at the parent, so a list is not tested against its own window. Only the centre
    // counts: a row half cut off still passes if its centre is inside. This comes before the
    // screen check so that a row scrolled far away is reported as scrolled out, not as off screen.
    for (GameObject* g = go->parentObject(); g; g = g->parentObject()) {
        auto* view = g->getComponent<ScrollView>();
        if (!view || !view->enabled()) continue;
        if (auto w = view->screenWindow(); w && !w->contains(*p))
            return refuse("is scrolled out of " + quoted(g) + ": its centre " + point(*p) +
                          " is outside the list's window (drag or scroll the list first)");
    }
    if (!onScreen(*p)) {
        const Vec2 size = Screen::size();
        return refuse("is off screen: its centre " + point(*p) + " is outside the " +
                      std::to_string(int(size.x)) + " x " + std::to_string(int(size.y)) +
                      " screen");
    }
    // Owners are compared, not the objects hit: a label lying over its button is no cover when the
    // press on either goes to the button.
    GameObject* wanted = ownerOf(go, drag);
    if (!wanted) return refuse("takes no tap: nothing on it or above it answers a finger");
    GameObject* top = UiDriver::topmostAt(*p);
    if (!top)
        return refuse("lets the finger through at " + point(*p) + ": nothing there takes rays");
    GameObject* got = ownerOf(top, drag);
    if (got != wanted) {
        std::string why = "is covered by " + quoted(top) + " at " + point(*p);
        if (got && got != top) why += " (the tap goes to " + quoted(got) + ")";
        return refuse(why);
    }
    r.ok = true;
    r.point = *p;
    return r;
}

Vec2 reachOrThrow(std::string_view path, bool drag) {
    UiDriver::Reach r = reachOf(path, drag);
    if (!r.ok) throw UiDriver::Refused("UiDriver: cannot tap " + r.why);
    return r.point;
}

}  // namespace

void UiDriver::install() {
    // clear() leaves this flag set, so the hooks are added once however often the queues are
    // emptied.
    if (st().installed) return;
    st().installed = true;
    UiModule::install();
    Engine::get().addHook(Phase::FrameStart, feed, Input::kScriptOrder + 50);
    Engine::get().addHook(Phase::Reset, clear);
}

void UiDriver::clear() {
    st().fingers.clear();
}

bool UiDriver::idle() {
    for (auto& [finger, steps] : st().fingers) {
        if (!steps.empty()) return false;
    }
    return true;
}

// Returns the frames run, never more than a positive maxFrames. An idle driver still runs one
// frame. A result equal to maxFrames does not tell whether the work was finished; ask idle() for
// that.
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
    checkOnScreen(screen, "a press");
    queue(finger, Op::Begin, screen);
}
void UiDriver::moveTo(Vec2 screen, int finger) {
    checkOnScreen(screen, "a finger's move");
    queue(finger, Op::Move, screen);
}

void UiDriver::release(int finger) {
    auto& steps = st().fingers[finger];
    // Lift where the finger will be: the last queued place, else where it is now.
    Vec2 at(0);
    // The queued place is preferred because the touch in Input lags behind the steps still
    // waiting. With neither a step nor a touch, the lift is queued at (0, 0).
    if (!steps.empty())
        at = steps.back().at;
    else if (const Touch* t = Input::findTouch(kFingerBase + finger))
        at = t->position;
    queue(finger, Op::End, at);
}

void UiDriver::clickAt(Vec2 screen, int finger) {
    pressAt(screen, finger);
    // Needs no check of its own: pressAt has thrown already if the point is off screen, and then
    // nothing is queued.
    queue(finger, Op::End, screen);
}

bool UiDriver::click(std::string_view path, int finger) {
    clickAt(reachOrThrow(path, false), finger);
    return true;
}

bool UiDriver::press(std::string_view path, int finger) {
    pressAt(reachOrThrow(path, false), finger);
    return true;
}

void UiDriver::dragAt(Vec2 from, Vec2 to, int steps, int finger) {
    // Both ends are checked before the first step is queued, so a bad end cannot leave a finger
    // pressed without its release.
    checkOnScreen(from, "a drag's start");
    checkOnScreen(to, "a drag's end");
    pressAt(from, finger);
    // A count of 0 or less still gives one move, so the finger gets to `to` before it lifts. From
    // y = 100 to 300 in 4 steps, the moves go to 150, 200, 250 and 300.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (float(i) / float(steps)), finger);
    queue(finger, Op::End, to);
}

bool UiDriver::drag(std::string_view path, Vec2 delta, int steps, int finger) {
    const Vec2 p = reachOrThrow(path, true);
    dragAt(p, p + delta, steps, finger);
    return true;
}

void UiDriver::scrollAt(Vec2 screen, float notches) {
    checkOnScreen(screen, "the wheel");
    // Other gestures install the driver through queue(), which the wheel does not use. For the
    // same reason idle() does not count a scroll.
    UiDriver::install();
    Input::setMousePosition(screen);
    Input::addMouseScroll(Vec2(0, notches));
}

bool UiDriver::scroll(std::string_view path, float notches) {
    // Reach is judged as for a drag, so a row on top of a list does not cover it when both have
    // the same drag owner.
    scrollAt(reachOrThrow(path, true), notches);
    return true;
}

UiDriver::Reach UiDriver::reach(std::string_view path, bool drag) {
    return reachOf(path, drag);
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
    // Without a camera a world-space canvas has no place on the screen. A screen-space one needs
    // none, as its world units are already pixels.
    if (root->renderMode() == RenderMode::WorldSpace && !camera) return std::nullopt;
    auto c = rt->worldCorners();
    // The midpoint of two opposite corners is the centre wherever the pivot lies: (100, 50) and
    // (300, 90) give (200, 70).
    return RectUtility::worldToScreenPoint(camera.get(), (c[0] + c[2]) * 0.5f);
}

GameObject* UiDriver::topmostAt(Vec2 screen) {
    auto hits = UiRaycaster::raycastAll(screen);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

bool UiDriver::isClickable(std::string_view path) {
    if (!reach(path).ok) return false;
    GameObject* go = GameObject::find(path);
    // Checks the controls from the object up to and including the one that takes the press, then
    // stops: a non-interactable control further up does not matter.
    for (GameObject* g = go; g; g = g->parentObject()) {
        for (Selectable* s : g->getComponents<Selectable>()) {
            if (!s->isInteractable()) return false;
        }
        if (g == PointerProcessor::pressOwner(go)) break;
    }
    return true;
}

}  // namespace engine
