#pragma once
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are in pixels from the bottom-left corner.
struct Touch {
    int fingerId = -1;
    Vec2 position{0};
    Vec2 deltaPosition{0};  // movement since the previous frame
    TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace engine
