/*
 * Turns SDL keyboard and mouse events into calls on Input. handle() filters each event by what the
 * overlay claims and passes it to the key, button or motion handler. held_ keeps the pressed keys,
 * from which the movement axes are worked out, and pressed_ keeps what each mouse press fed, so
 * that its release can undo it. captured_ picks between pointer and look mode and is kept in step
 * with the cursor's lock state in both directions.
 */
#include "engine/render/DesktopControls.h"

#include <array>
#include <set>

#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Screen.h"

namespace engine {

namespace {

constexpr int kFinger = 0;
constexpr const char* kLookX = "Mouse X1";
constexpr const char* kLookY = "Mouse Y1";
constexpr float kLookScale = 1.f;  // axis units per pixel of mouse movement

struct KeyButton {
    SDL_Keycode key;
    const char* button;
};
// Shift held is the run ("Fire2", as the HUD's run button feeds it).
constexpr std::array<KeyButton, 7> kKeyButtons{{{SDLK_r, "Reload"},
                                                {SDLK_g, "ThrowGrenade"},
                                                {SDLK_SPACE, "Jump"},
                                                {SDLK_c, "Crouch"},
                                                {SDLK_q, "CycleWeapons"},
                                                {SDLK_LSHIFT, "Fire2"},
                                                {SDLK_RSHIFT, "Fire2"}}};

struct KeyPair {
    SDL_Keycode sdl;
    KeyCode key;
};
// SDL gives these keys values far above 127, so the range test in toKeyCode cannot map them.
constexpr std::array<KeyPair, 26> kSpecialKeys{{
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_F1, KeyCode::F1},
    {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},
    {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},
    {SDLK_F6, KeyCode::F6},
    {SDLK_F7, KeyCode::F7},
    {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},
    {SDLK_F10, KeyCode::F10},
    {SDLK_F11, KeyCode::F11},
    {SDLK_F12, KeyCode::F12},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt},
}};

KeyCode toKeyCode(SDL_Keycode k) {
    if (k == SDLK_RALT) return KeyCode::RightAlt;
    for (const KeyPair& p : kSpecialKeys) {
        if (p.sdl == k) return p.key;
    }
    // Printable keys and the few control ones share their character code with SDL.
    if ((k >= 8 && k <= 13) || k == 27 || (k >= 32 && k <= 127)) {
        KeyCode c = KeyCode(k);
        // A code inside the ranges counts only when keyName knows it; otherwise the cast would
        // hand Input a value with no named key.
        return keyName(c) == "None" ? KeyCode::None : c;
    }
    return KeyCode::None;
}

}  // namespace

DesktopControls::DesktopControls(SDL_Window* window) : window_(window) {
    Input::install();
    // The callback holds this, so the destructor has to unsubscribe it. The direct call that
    // follows picks up a lock set before the subscription existed.
    cursorToken_ = Cursor::changed().subscribe([this] { followCursorLock(); });
    followCursorLock();
}

DesktopControls::~DesktopControls() {
    Cursor::changed().unsubscribe(cursorToken_);
    SDL_SetRelativeMouseMode(SDL_FALSE);
}

void DesktopControls::followCursorLock() {
    bool lock = Cursor::lockState() == CursorLockMode::Locked;
    if (lock != captured_) setCaptured(lock);
}

void DesktopControls::setCaptured(bool on) {
    if (captured_ == on) return;
    // Set before Cursor::setLockState below, so a followCursorLock run by that change finds both
    // sides equal and stops.
    captured_ = on;
    // Look mode has no finger, so a touch in progress is cancelled. The press itself stays held,
    // and its release still sends the mouse button up.
    if (on && pressed_[0].touch) {
        Input::cancelTouch(kFinger);
        pressed_[0].touch = false;
    }
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
    Cursor::setLockState(on ? CursorLockMode::Locked : CursorLockMode::None);
}

void DesktopControls::handle(const SDL_Event& e, bool overlayWantsMouse,
                             bool overlayWantsKeyboard) {
    // Releases always pass, so nothing stays held when the overlay takes over mid-press.
    switch (e.type) {
        case SDL_KEYDOWN:
            if (!overlayWantsKeyboard && !e.key.repeat) key(e.key, true);
            break;
        case SDL_KEYUP:
            // Passes only for a key whose press got through, so a key typed into the overlay sends
            // no stray release.
            if (held_.contains(e.key.keysym.sym)) key(e.key, false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // While captured the mouse belongs to the game, so the overlay's claim is ignored.
            if (!overlayWantsMouse || captured_) mouseButton(e.button, true);
            break;
        case SDL_MOUSEBUTTONUP:
            mouseButton(e.button, false);
            break;
        case SDL_MOUSEMOTION:
            if (!overlayWantsMouse || captured_) mouseMotion(e.motion);
            break;
        case SDL_MOUSEWHEEL:
            if (!overlayWantsMouse) Input::addMouseScroll(Vec2(float(e.wheel.x), float(e.wheel.y)));
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
            break;
        default:
            break;
    }
}

// Keys released while the window is away never come back as events.
void DesktopControls::releaseAll() {
    setCaptured(false);
    // Loops over a copy, because key() erases from held_ and would invalidate the iterator in use.
    for (SDL_Keycode k : std::set<SDL_Keycode>(held_)) {
        SDL_KeyboardEvent up{};
        up.keysym.sym = k;
        key(up, false);
    }
}

void DesktopControls::key(const SDL_KeyboardEvent& e, bool down) {
    SDL_Keycode k = e.keysym.sym;
    if (down)
        held_.insert(k);
    else
        held_.erase(k);
    if (down && k == SDLK_TAB) setCaptured(!captured_);
    if (down && k == SDLK_ESCAPE) setCaptured(false);
    if (KeyCode code = toKeyCode(k); code != KeyCode::None) {
        down ? Input::setKeyDown(code) : Input::setKeyUp(code);
    }
    for (const KeyButton& b : kKeyButtons) {
        if (b.key == k) down ? Input::setButtonDown(b.button) : Input::setButtonUp(b.button);
    }
    updateMoveAxes();
}

// Set only when a key changes, so a HUD joystick feeding the same axes is not overwritten.
void DesktopControls::updateMoveAxes() {
    auto held = [this](SDL_Keycode a, SDL_Keycode b) {
        return held_.contains(a) || held_.contains(b) ? 1.f : 0.f;
    };
    // Opposite keys cancel and doubled keys count once: D gives 1, D with A gives 0, D with Right
    // still gives 1.
    float h = held(SDLK_d, SDLK_RIGHT) - held(SDLK_a, SDLK_LEFT);
    float v = held(SDLK_w, SDLK_UP) - held(SDLK_s, SDLK_DOWN);
    if (h != moveH_) Input::setAxis("Horizontal", h);
    if (v != moveV_) Input::setAxis("Vertical", v);
    moveH_ = h;
    moveV_ = v;
}

// A release undoes what its press fed, whatever the mode is by then.
void DesktopControls::mouseButton(const SDL_MouseButtonEvent& e, bool down) {
    int button = e.button == SDL_BUTTON_LEFT ? 0 : e.button == SDL_BUTTON_RIGHT ? 1 : 2;
    Vec2 at = toScreen(e.x, e.y);
    Press& p = pressed_[size_t(button)];
    // Drops a release whose press was never taken, such as one the overlay kept, and a second
    // press while the slot is held.
    if (down == p.held) return;
    if (!captured_) Input::setMousePosition(at);
    if (down) {
        // The left button's role is fixed by the mode at press time: Fire1 when captured, finger 0
        // otherwise. Pressed while captured and released after Tab, it still sends Fire1 up, since
        // the release reads this record and not captured_.
        p = {true, captured_ && button == 0, !captured_ && button == 0};
        if (p.fire) Input::setButtonDown("Fire1");
        if (p.touch) Input::beginTouch(kFinger, at);
        if (button == 1) Input::setButtonDown("Aim");
        Input::setMouseButtonDown(button);
        return;
    }
    if (p.fire) Input::setButtonUp("Fire1");
    if (p.touch) Input::endTouch(kFinger, at);
    if (button == 1) Input::setButtonUp("Aim");
    Input::setMouseButtonUp(button);
    p = {};
}

void DesktopControls::mouseMotion(const SDL_MouseMotionEvent& e) {
    if (captured_) {
        Input::addAxisDelta(kLookX, float(e.xrel) * kLookScale);
        Input::addAxisDelta(kLookY, float(-e.yrel) * kLookScale);  // screen y runs down
        return;
    }
    Vec2 at = toScreen(e.x, e.y);
    Input::setMousePosition(at);
    if (pressed_[0].touch) Input::moveTouch(kFinger, at);
}

Vec2 DesktopControls::toScreen(int x, int y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    // Scales by the ratio of screen to window, then flips y. With an 800x600 window and a
    // 1600x1200 screen, (200, 150) becomes (400, 1200 - 300 = 900). The max keeps a zero-sized
    // window from dividing by zero.
    float sx = float(Screen::width()) / float(std::max(1, w));
    float sy = float(Screen::height()) / float(std::max(1, h));
    return {float(x) * sx, float(Screen::height()) - float(y) * sy};
}

}  // namespace engine
