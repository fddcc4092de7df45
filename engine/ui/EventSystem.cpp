/*
 * Each frame, process reads the touches, the mouse and the wheel. For every finger it follows and
 * for the mouse it fills a PointerProcessor::Frame, and PointerProcessor::step compares that with
 * the stored PointerState and calls the handlers. The wheel skips this path and does its own
 * raycast. All state sits in one static EventState keyed by pointer id. A finger's entry lasts
 * from Began until it lifts or vanishes, while the mouse's entry stays between clicks so that
 * hovering is remembered.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerProcessor.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

namespace {

struct EventState {
    bool installed = false;
    bool enabled = true;
    float dragThreshold = 10;
    // pointer() hands out addresses inside these entries, so such an address is good only until
    // its entry is erased or the map is cleared.
    std::map<int, PointerState> pointers;
};

EventState& st() {
    static EventState s;
    return s;
}

// Ends a pointer with one made-up frame at its last position, so delta is zero. Released and
// canceled together give up and end-drag without a click, and leaving sends exit to all it
// hovered. The entry is erased last, so p must not be used after the call.
void letGo(int id, PointerState& p) {
    PointerProcessor::Frame f;
    f.position = p.data.position;
    f.released = f.canceled = f.leaving = true;
    PointerProcessor::step(p, f, st().dragThreshold);
    st().pointers.erase(id);
}

void processTouches() {
    auto& pointers = st().pointers;
    const std::vector<Touch> touches = Input::touches();  // a copy: handlers may feed input
    for (const Touch& t : touches) {
        PointerProcessor::Frame f;
        f.position = t.position;
        if (t.phase == TouchPhase::Began) {
            pointers[t.fingerId] = PointerState{};
            pointers[t.fingerId].data.pointerId = t.fingerId;
            f.pressed = true;
        } else if (!pointers.count(t.fingerId)) {
            continue;  // a finger that was down before we watched
        }
        const bool lifted = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        f.released = f.leaving = lifted;
        f.canceled = t.phase == TouchPhase::Canceled;
        PointerProcessor::step(pointers[t.fingerId], f, st().dragThreshold);
        // Erased only after step, which needs the stored press and hover to send up, click and
        // exit.
        if (lifted) pointers.erase(t.fingerId);
    }
    // Fingers that vanished without an end (input cleared): let them go.
    std::vector<int> gone;
    // Ids are gathered first because letGo erases from the map being walked. With entries -1, 3
    // and 5 and only finger 3 touching, just 5 is let go: the mouse is never in the touch list.
    for (auto& [id, p] : pointers) {
        const bool present = std::any_of(touches.begin(), touches.end(),
                                         [id = id](const Touch& t) { return t.fingerId == id; });
        if (id != PointerEventData::kMouseId && !present) gone.push_back(id);
    }
    for (int id : gone) letGo(id, pointers[id]);
}

void processMouse() {
    auto& pointers = st().pointers;
    constexpr int id = PointerEventData::kMouseId;
    // Once the mouse has an entry it is stepped even if no mouse is present any more, so a press
    // or hover in progress still gets its frames.
    if (!Input::mousePresent() && !pointers.count(id)) return;
    PointerState& p = pointers[id];
    p.data.pointerId = id;
    PointerProcessor::Frame f;
    f.position = Input::mousePosition();
    f.pressed = Input::getMouseButtonDown(0);
    f.released = Input::getMouseButtonUp(0);
    f.blind = Cursor::lockState() == CursorLockMode::Locked;
    PointerProcessor::step(p, f, st().dragThreshold);
}

// The wheel goes to the nearest scroll handler above what is under the mouse, whatever the
// buttons and fingers do; a captured cursor points at nothing.
void processWheel() {
    const Vec2 wheel = Input::mouseScrollDelta();
    if (wheel == Vec2(0) || !Input::mousePresent() || Cursor::lockState() == CursorLockMode::Locked)
        return;
    // Fresh data rather than the mouse's entry, because processMouse does not run while fingers
    // touch and that entry may be out of date or absent.
    PointerEventData d;
    d.position = Input::mousePosition();
    d.scrollDelta = wheel;
    auto hits = UiRaycaster::raycastAll(d.position);
    if (hits.empty()) return;
    d.pointerCurrentRaycast = hits.front();
    GameObject* target = ui_dispatch::handlerObject<IScrollHandler>(hits.front().gameObject.get());
    ui_dispatch::execute<IScrollHandler>(target, [&](auto* h) { h->onScroll(d); });
}

}  // namespace

void EventSystem::install() {
    // A second process hook would step every pointer twice a frame, so repeated calls do nothing.
    if (st().installed) return;
    st().installed = true;
    Input::install();
    Engine::get().addHook(Phase::FrameStart, process, Input::kUiOrder);
    Engine::get().addHook(Phase::Reset, clear);
}

bool EventSystem::enabled() {
    return st().enabled;
}

void EventSystem::setEnabled(bool on) {
    if (st().enabled == on) return;
    if (!on) {
        // A copy of the ids, since letGo erases entries. A finger held through off and on again
        // stays ignored until it begins a new touch, as processTouches skips fingers without an
        // entry.
        auto ids = pointerIds();
        for (int id : ids) letGo(id, st().pointers[id]);
    }
    st().enabled = on;
}

float EventSystem::dragThreshold() {
    return st().dragThreshold;
}
void EventSystem::setDragThreshold(float pixels) {
    // A negative value becomes 0, and then any movement starts a drag.
    st().dragThreshold = std::max(pixels, 0.f);
}

void EventSystem::process() {
    if (!st().enabled) return;
    // Runs even with no touches, as that is when vanished fingers are noticed.
    processTouches();
    if (Input::touchCount() == 0) processMouse();
    processWheel();
}

// Answers from the last step without a new raycast; an id that is not followed gives false.
bool EventSystem::isPointerOverGameObject(int pointerId) {
    const PointerEventData* p = pointer(pointerId);
    return p && p->pointerCurrentRaycast.valid();
}

const PointerEventData* EventSystem::pointer(int pointerId) {
    auto it = st().pointers.find(pointerId);
    return it == st().pointers.end() ? nullptr : &it->second.data;
}

std::vector<int> EventSystem::pointerIds() {
    std::vector<int> out;
    for (auto& [id, p] : st().pointers) out.push_back(id);
    return out;
}

// Forgets the pointers without sending up or exit, unlike letGo.
void EventSystem::clear() {
    st().pointers.clear();
}

}  // namespace engine
