#pragma once
#include <SDL.h>

#include <array>
#include <set>

#include "engine/core/Math.h"

namespace engine {

// Keyboard and mouse standing in for the phone's touch screen; the one place that knows the
// desktop key map (docs/window.md):
//   W A S D / arrows -> axes "Horizontal" and "Vertical"      R -> "Reload"
//   G -> "ThrowGrenade"   Space -> "Jump"   C -> "Crouch"   Q -> "CycleWeapons"
//   right button -> "Aim"   Escape -> the Escape key (back)   every key -> its KeyCode
// The mouse has two modes. Pointer (the default): the mouse is finger 0, so it presses HUD
// buttons, drags the look pad and clicks menus. Captured (Tab, or the game locking the cursor):
// the cursor hides, moving the mouse feeds "Mouse X1" / "Mouse Y1" (pixels a frame) and the left
// button is "Fire1". Escape or losing focus leaves the captured mode; losing focus also
// releases every held key.
class DesktopControls {
public:
    explicit DesktopControls(SDL_Window* window);
    ~DesktopControls();
    DesktopControls(const DesktopControls&) = delete;
    DesktopControls& operator=(const DesktopControls&) = delete;

    // One SDL event. The debug overlay may take the mouse or the keyboard for itself.
    void handle(const SDL_Event& e, bool overlayWantsMouse, bool overlayWantsKeyboard);
    bool captured() const { return captured_; }
    void setCaptured(bool on);

private:
    void key(const SDL_KeyboardEvent& e, bool down);
    void mouseButton(const SDL_MouseButtonEvent& e, bool down);
    void mouseMotion(const SDL_MouseMotionEvent& e);
    void updateMoveAxes();
    void releaseAll();
    // Window coordinates (top-left origin, points) to screen pixels from the bottom-left.
    Vec2 toScreen(int x, int y) const;
    void followCursorLock();

    SDL_Window* window_;
    bool captured_ = false;
    struct Press {
        bool held = false;
        bool fire = false;   // fed "Fire1"
        bool touch = false;  // is finger 0
    };
    std::array<Press, 3> pressed_{};
    float moveH_ = 0, moveV_ = 0;  // the movement axes as last set from keys
    std::set<SDL_Keycode> held_;
    int cursorToken_ = 0;
};

}  // namespace engine
