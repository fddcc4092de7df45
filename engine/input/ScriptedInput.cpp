/*
 * Plays a timeline of steps that feed Input. Adding a step installs the frame hook, and runDue()
 * then runs at the start of each frame, before Input applies its feeds. It calls the steps that
 * are due, keeps those still waiting or still in progress, and leaves the list sorted by start for
 * the next frame.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

struct Entry {
    double start = 0;
    double end = 0;
    int64_t frame = -1;  // a frame-numbered step instead of a timed one
    std::function<void(float)> fn;
};

struct ScriptState {
    bool installed = false;
    std::vector<Entry> entries;  // sorted by start, ties in insertion order
};

ScriptState& st() {
    static ScriptState s;
    return s;
}

// The small tolerance lets a step run when rounding leaves the clock just short of its time.
bool due(const Entry& e, double now, int64_t frame) {
    return e.frame >= 0 ? frame >= e.frame : now + 1e-6 >= e.start;
}

void add(Entry e) {
    ScriptedInput::install();
    auto& list = st().entries;
    // upper_bound lands after entries with an equal start, which keeps ties in the order they were
    // added.
    auto pos = std::upper_bound(list.begin(), list.end(), e.start,
                                [](double t, const Entry& x) { return t < x.start; });
    list.insert(pos, std::move(e));
}

void runDue() {
    const double now = Time::realtimeSinceStartup();
    const int64_t frame = Time::frameCount();
    auto work = std::move(st().entries);  // steps may add steps
    // A moved-from vector has no guaranteed content, so it is emptied before steps add to it.
    st().entries.clear();
    std::vector<Entry> keep;
    for (Entry& e : work) {
        if (!due(e, now, frame)) {
            keep.push_back(std::move(e));
            continue;
        }
        const double span = e.end - e.start;
        // Frame-numbered steps run once. A timed step that is first seen after its end still runs
        // once, with t = 1.
        const bool last = e.frame >= 0 || now + 1e-6 >= e.end;
        // With start 2 and end 6, a frame at time 3 gives t = 0.25. The last call uses 1 directly,
        // so the end value is exact; a zero span never divides.
        const float t =
            last || span <= 0 ? 1.f : float(std::clamp((now - e.start) / span, 0.0, 1.0));
        e.fn(t);
        if (!last) keep.push_back(std::move(e));
    }
    // Steps added during this run wait for the next frame, even if they are already due.
    for (Entry& e : st().entries) keep.push_back(std::move(e));
    std::stable_sort(keep.begin(), keep.end(),
                     [](const Entry& a, const Entry& b) { return a.start < b.start; });
    st().entries = std::move(keep);
}

}  // namespace

void ScriptedInput::install() {
    if (st().installed) return;
    st().installed = true;
    Input::install();
    Engine::get().addHook(Phase::FrameStart, runDue, Input::kScriptOrder);
    Engine::get().addHook(Phase::Reset, [] { st().entries.clear(); });
}

void ScriptedInput::at(float time, Step step) {
    add({time, time, -1, [s = std::move(step)](float) { s(); }});
}

void ScriptedInput::atFrame(int64_t frame, Step step) {
    // Start 0 only places the entry in the sorted list; due() goes by the frame number.
    add({0, 0, frame, [s = std::move(step)](float) { s(); }});
}

void ScriptedInput::during(float start, float duration, std::function<void(float)> step) {
    add({start, start + std::max(duration, 0.f), -1, std::move(step)});
}

void ScriptedInput::holdButton(std::string name, float start, float duration) {
    at(start, [name] { Input::setButtonDown(name); });
    at(start + duration, [name] { Input::setButtonUp(name); });
}

// Press and release run in the same frame, but EdgeSet holds the release back, so the button is
// seen down on one frame and up on the next.
void ScriptedInput::tapButton(std::string name, float time) {
    holdButton(std::move(name), time, 0);
}

void ScriptedInput::holdKey(KeyCode key, float start, float duration) {
    at(start, [key] { Input::setKeyDown(key); });
    at(start + duration, [key] { Input::setKeyUp(key); });
}

void ScriptedInput::tapKey(KeyCode key, float time) {
    holdKey(key, time, 0);
}

void ScriptedInput::holdAxis(std::string name, float value, float start, float duration) {
    at(start, [name, value] { Input::setAxis(name, value); });
    at(start + duration, [name] { Input::setAxis(name, 0); });
}

void ScriptedInput::touchTap(int id, Vec2 p, float time) {
    at(time, [id, p] {
        Input::beginTouch(id, p);
        Input::endTouch(id, p);
    });
}

// All three parts may fall due in one frame. Sorting by start, then by insertion, still feeds
// begin, move and end in that order.
void ScriptedInput::touchDrag(int id, Vec2 from, Vec2 to, float start, float duration) {
    at(start, [id, from] { Input::beginTouch(id, from); });
    during(start, duration,
           [id, from, to](float t) { Input::moveTouch(id, from + (to - from) * t); });
    at(start + duration, [id, to] { Input::endTouch(id, to); });
}

bool ScriptedInput::idle() {
    return st().entries.empty();
}

void ScriptedInput::clear() {
    st().entries.clear();
}

}  // namespace engine
