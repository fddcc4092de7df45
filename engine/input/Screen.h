#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

// The size of the screen (the window's drawable area) in pixels. Headless it is 1280 x 720 until
// set; the window sets it at start and on every resize.
class Screen {
public:
    static int width();
    static int height();
    static Vec2 size() { return Vec2(float(width()), float(height())); }
    // Sizes below 1 pixel are refused.
    static void setSize(int width, int height);
    static Event<>& changed();
};

}  // namespace engine
