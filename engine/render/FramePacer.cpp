/*
 * Times frames with SDL's performance counter. tick has to open each frame, because pace measures
 * the time spent from there.
 */
#include "engine/render/FramePacer.h"

namespace engine {

FramePacer::FramePacer(SDL_Window* window) : frequency_(SDL_GetPerformanceFrequency()) {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        refresh_ = mode.refresh_rate;
    }
}

float FramePacer::tick() {
    uint64_t now = SDL_GetPerformanceCounter();
    float dt = last_ ? float(double(now - last_) / double(frequency_)) : 0.f;
    last_ = frameStart_ = now;
    return dt;
}

void FramePacer::pace() {
    double spent = double(SDL_GetPerformanceCounter() - frameStart_) / double(frequency_);
    double left = 1.0 / refresh_ - spent;
    // At 60 Hz with 5 ms spent, 11.67 ms are left and it sleeps 10, keeping a margin for a late
    // wake-up.
    if (left > 0.002) SDL_Delay(Uint32((left - 0.001) * 1000.0));
}

}  // namespace engine
