// The desktop key map on SDL's dummy video driver: no display needed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/DesktopControls.h"

using namespace engine;

namespace {

// Feeds hand-made SDL events straight to the controls, without SDL's event queue. Input shows
// their effect once frame() has run, so the tests send events, step a frame and then check.
class ControlsTest : public testing::Test {
protected:
    void SetUp() override {
        // Has to come before SDL_Init, which picks the video driver from this variable. The 1
        // replaces a value already set in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Engine::reset();
        Input::install();
        Cursor::reset();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("controls", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        Screen::setSize(1280, 720);
        controls_ = std::make_unique<DesktopControls>(window_);
    }
    void TearDown() override {
        // Goes in reverse order of creation: the controls were given the window, and the window
        // belongs to SDL. The null check matters because TearDown also runs when an ASSERT in
        // SetUp has failed.
        controls_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
        Engine::reset();
    }
    void key(SDL_Keycode k, bool down) {
        // Zeroed, so the fields not set here have a defined value; a key's repeat count, for one,
        // stays 0, as on a first press.
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        controls_->handle(e, false, false);
    }
    // With overlay true, the event reaches the controls as one that a debug panel has claimed.
    void mouse(Uint8 button, int x, int y, bool down, bool overlay = false) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        controls_->handle(e, overlay, false);
    }
    void move(int x, int y, int dx, int dy) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = dx;
        e.motion.yrel = dy;
        controls_->handle(e, false, false);
    }
    static void frame() { Engine::get().frame(1.f / 60); }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<DesktopControls> controls_;
};

TEST_F(ControlsTest, KeysPressTheirVirtualButtons) {
    struct Case {
        SDL_Keycode key;
        const char* button;
    } cases[] = {{SDLK_r, "Reload"},    {SDLK_g, "ThrowGrenade"}, {SDLK_SPACE, "Jump"},
                 {SDLK_c, "Crouch"},    {SDLK_q, "CycleWeapons"}, {SDLK_LSHIFT, "Fire2"},
                 {SDLK_RSHIFT, "Fire2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        key(c.key, true);
        // Press and release each get their own frame, because the down and up edges are read per
        // frame.
        frame();
        EXPECT_TRUE(Input::getButtonDown(c.button));
        key(c.key, false);
        frame();
        EXPECT_TRUE(Input::getButtonUp(c.button));
        EXPECT_FALSE(Input::getButton(c.button));
    }
    key(SDLK_ESCAPE, true);
    key(SDLK_BACKQUOTE, true);
    key(SDLK_F3, true);
    frame();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::getKeyDown(KeyCode::BackQuote));
    EXPECT_TRUE(Input::getKeyDown(KeyCode::F3));
}

TEST_F(ControlsTest, MovementKeysSetTheAxesOnlyWhenTheyChange) {
    key(SDLK_w, true);
    key(SDLK_d, true);
    frame();
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Vertical"), 1);
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), 1);
    // W is still held, so the axis is the sum of both keys: 1 - 1 = 0.
    key(SDLK_DOWN, true);  // forward and back cancel out
    frame();
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Vertical"), 0);
    key(SDLK_w, false);
    key(SDLK_DOWN, false);
    key(SDLK_d, false);
    frame();
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), 0);
    // No key is down or changes from here on. Writing the key sum on each frame would put 0 over
    // this value.
    Input::setAxis("Horizontal", -0.5f);  // a HUD joystick
    frame();
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), -0.5f);  // not overwritten by idle keys
}

TEST_F(ControlsTest, PointerModeMouseIsFingerZero) {
    // SDL counts y from the top and touches count from the bottom, so y = 100 on a screen 720 high
    // becomes 720 - 100 = 620.
    mouse(SDL_BUTTON_LEFT, 100, 100, true);
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(Input::getTouch(0).position.y, 620);  // from the bottom
    move(150, 100, 50, 0);
    frame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Input::getTouch(0).position.x, 150);
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Mouse X1"), 0);  // no look in pointer mode
    mouse(SDL_BUTTON_LEFT, 150, 100, false);
    frame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::getButton("Fire1"));
    mouse(SDL_BUTTON_RIGHT, 10, 10, true);
    frame();
    EXPECT_TRUE(Input::getButton("Aim"));
}

TEST_F(ControlsTest, CapturedModeLooksAndFires) {
    // The press switches the mode and the release must not switch it back. It takes effect inside
    // handle(), before a frame runs.
    key(SDLK_TAB, true);
    key(SDLK_TAB, false);
    EXPECT_TRUE(controls_->captured());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
    // Only the relative motion counts in this mode. SDL's y grows downwards, so -4 is a move up
    // and arrives as +4.
    move(0, 0, 6, -4);
    mouse(SDL_BUTTON_LEFT, 0, 0, true);
    frame();
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Mouse X1"), 6);
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Mouse Y1"), 4);  // moving up looks up
    EXPECT_TRUE(Input::getButtonDown("Fire1"));
    EXPECT_EQ(Input::touchCount(), 0);
    frame();
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Mouse X1"), 0);  // only the frame it moved
    key(SDLK_ESCAPE, true);
    EXPECT_FALSE(controls_->captured());
    // The release must go to what the press started. Choosing by the current mode would treat it
    // as a touch and leave Fire1 held.
    mouse(SDL_BUTTON_LEFT, 0, 0, false);  // released after leaving the mode: still Fire1's
    frame();
    EXPECT_FALSE(Input::getButton("Fire1"));
    // The mode follows the cursor's lock state, so game code can enter it without the Tab key.
    Cursor::setLockState(CursorLockMode::Locked);  // the game locks the cursor
    EXPECT_TRUE(controls_->captured());
}

TEST_F(ControlsTest, NothingStaysHeldAcrossTheOverlayOrLostFocus) {
    mouse(SDL_BUTTON_LEFT, 10, 10, true);
    // The press began outside the panel, so its release has to get through even over one;
    // otherwise the finger would stay down.
    mouse(SDL_BUTTON_LEFT, 10, 10, false, true);  // released over a debug panel
    for (int i = 0; i < 3; ++i) frame();          // began, ended, gone
    EXPECT_EQ(Input::touchCount(), 0);
    mouse(SDL_BUTTON_LEFT, 10, 10, true, true);  // pressed on a panel: not the game's
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    key(SDLK_w, true);
    key(SDLK_r, true);
    // Steps a frame so the keys are really held before focus goes. No key-up events follow: the
    // focus event alone has to clear the axis, the button and the raw key.
    frame();
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    controls_->handle(lost, false, false);
    frame();
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Vertical"), 0);
    EXPECT_FALSE(Input::getButton("Reload"));
    EXPECT_FALSE(Input::getKey(KeyCode::W));
}

}  // namespace
