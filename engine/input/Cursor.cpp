/*
 * Keeps the cursor's lock mode and visibility in one shared state and raises changed() when a
 * setter really alters one of them.
 */
#include "engine/input/Cursor.h"

namespace engine {

namespace {
struct CursorState {
    CursorLockMode lock = CursorLockMode::None;
    bool visible = true;
};
CursorState& state() {
    static CursorState s;
    return s;
}
}  // namespace

CursorLockMode Cursor::lockState() {
    return state().lock;
}
bool Cursor::visible() {
    return state().visible;
}

void Cursor::setLockState(CursorLockMode mode) {
    if (state().lock == mode) return;
    // Stored before the event, so a listener that reads the state back sees the new mode.
    state().lock = mode;
    changed().raise();
}

void Cursor::setVisible(bool visible) {
    if (state().visible == visible) return;
    state().visible = visible;
    changed().raise();
}

Event<>& Cursor::changed() {
    static Event<> e;
    return e;
}

void Cursor::reset() {
    state() = CursorState{};
}

}  // namespace engine
