#pragma once
#include <SDL.h>

#include <cstdint>

namespace engine {

// The window's real clock. Vsync paces frames where the driver honours it; where swaps return
// at once (a virtual display, software GL) pace() sleeps out the rest of the display's refresh
// interval, so the game never spins faster than the screen shows.
class FramePacer {
public:
    explicit FramePacer(SDL_Window* window);
    // Seconds since the previous tick (0 on the first).
    float tick();
    // After the swap.
    void pace();
    int refreshRate() const { return refresh_; }

private:
    uint64_t frequency_;
    uint64_t last_ = 0;
    uint64_t frameStart_ = 0;
    int refresh_ = 60;
};

}  // namespace engine
