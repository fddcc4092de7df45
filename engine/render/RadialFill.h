#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiTypes.h"

namespace engine {

// The shape a radially filled image shows, in fractions of its rectangle (0..1 across and up).
// Radial360 turns about the centre starting toward the origin edge (0 bottom, 1 right, 2 top,
// 3 left); Radial180 about the middle of the origin edge (0 bottom, 1 left, 2 top, 3 right);
// Radial90 about the origin corner (0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right).
class RadialFill {
public:
    // A triangle fan: the pivot first, then points along the rectangle's edge in sweep order.
    // Empty when nothing shows.
    static std::vector<Vec2> fan(FillMethod method, int origin, float amount, bool clockwise);
};

}  // namespace engine
