#include "engine/render/DesktopControls.h"

#include <array>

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
constexpr std::array<KeyButton, 5> kKeyButtons{{{SDLK_r, "Reload"},
                                                {SDLK_g, "ThrowGrenade"},
                                                {SDLK_SPACE, "Jump"},
                                                {SDLK_c, "Crouch"},
                                                {SDLK_q, "CycleWeapons"}}};

struct KeyPair {
    SDL_Keycode sdl;
    KeyCode key;
};
constexpr std::array<KeyPair, 26> kSpecialKeys{{
    {SDLK_UP, KeyCode::UpArrow},        {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},  {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},     {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},           {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown}, {SDLK_F1, KeyCode::F1},
    {SDLK_F2, KeyCode::F2},             {SDLK_F3, KeyCode::F3},
    {SDLK_F4, KeyCode::F4},             {SDLK_F5, KeyCode::F5},
    {SDLK_F6, KeyCode::F6},             {SDLK_F7, KeyCode::F7},
    {SDLK_F8, KeyCode::F8},             {SDLK_F9, KeyCode::F9},
    {SDLK_F10, KeyCode::F10},           {SDLK_F11, KeyCode::F11},
    {SDLK_F12, KeyCode::F12},           {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift}, {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl}, {SDLK_LALT, KeyCode::LeftAlt},
}};

KeyCode toKeyCode(SDL_Keycode k) {
    if (k == SDLK_RALT) return KeyCode::RightAlt;
    for (const KeyPair& p : kSpecialKeys) {
        if (p.sdl == k) return p.key;
    }
    // Printable keys and the few control ones share their character code with SDL.
    if ((k >= 8 && k <= 13) || k == 27 || (k >= 32 && k <= 127)) {
        KeyCode c = KeyCode(k);
        return keyName(c) == "None" ? KeyCode::None : c;
    }
    return KeyCode::None;
}

float held(const Uint8* keys, SDL_Scancode a, SDL_Scancode b) {
    return keys[a] || keys[b] ? 1.f : 0.f;
}

}  // namespace

DesktopControls::DesktopControls(SDL_Window* window) : window_(window) {
    Input::install();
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
    captured_ = on;
    if (on && fingerDown_) {
        Input::cancelTouch(kFinger);
        fingerDown_ = false;
    }
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
    Cursor::setLockState(on ? CursorLockMode::Locked : CursorLockMode::None);
}

void DesktopControls::handle(const SDL_Event& e, bool overlayWantsMouse,
                             bool overlayWantsKeyboard) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!overlayWantsKeyboard && !e.key.repeat) key(e.key, e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (!overlayWantsMouse || captured_) {
                mouseButton(e.button, e.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEMOTION:
            if (!overlayWantsMouse || captured_) mouseMotion(e.motion);
            break;
        case SDL_MOUSEWHEEL:
            if (!overlayWantsMouse) Input::addMouseScroll(Vec2(float(e.wheel.x), float(e.wheel.y)));
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setCaptured(false);
            break;
        default: break;
    }
}

void DesktopControls::key(const SDL_KeyboardEvent& e, bool down) {
    SDL_Keycode k = e.keysym.sym;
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
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    float h = held(keys, SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) -
              held(keys, SDL_SCANCODE_A, SDL_SCANCODE_LEFT);
    float v = held(keys, SDL_SCANCODE_W, SDL_SCANCODE_UP) -
              held(keys, SDL_SCANCODE_S, SDL_SCANCODE_DOWN);
    if (h != moveH_) Input::setAxis("Horizontal", h);
    if (v != moveV_) Input::setAxis("Vertical", v);
    moveH_ = h;
    moveV_ = v;
}

void DesktopControls::mouseButton(const SDL_MouseButtonEvent& e, bool down) {
    Vec2 at = toScreen(e.x, e.y);
    if (e.button == SDL_BUTTON_RIGHT) {
        down ? Input::setButtonDown("Aim") : Input::setButtonUp("Aim");
    }
    int button = e.button == SDL_BUTTON_LEFT ? 0 : e.button == SDL_BUTTON_RIGHT ? 1 : 2;
    if (captured_) {
        if (button == 0) down ? Input::setButtonDown("Fire1") : Input::setButtonUp("Fire1");
    } else {
        Input::setMousePosition(at);
    }
    down ? Input::setMouseButtonDown(button) : Input::setMouseButtonUp(button);
    if (captured_ || button != 0) return;
    if (down && !fingerDown_) Input::beginTouch(kFinger, at);
    if (!down && fingerDown_) Input::endTouch(kFinger, at);
    fingerDown_ = down;
}

void DesktopControls::mouseMotion(const SDL_MouseMotionEvent& e) {
    if (captured_) {
        Input::addAxisDelta(kLookX, float(e.xrel) * kLookScale);
        Input::addAxisDelta(kLookY, float(-e.yrel) * kLookScale);  // screen y runs down
        return;
    }
    Vec2 at = toScreen(e.x, e.y);
    Input::setMousePosition(at);
    if (fingerDown_) Input::moveTouch(kFinger, at);
}

Vec2 DesktopControls::toScreen(int x, int y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    float sx = float(Screen::width()) / float(std::max(1, w));
    float sy = float(Screen::height()) / float(std::max(1, h));
    return {float(x) * sx, float(Screen::height()) - float(y) * sy};
}

}  // namespace engine
