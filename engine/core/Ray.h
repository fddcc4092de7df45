#pragma once
#include "engine/core/Math.h"

namespace engine {

// A half line; the direction is kept normalised.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Ray() = default;
    Ray(const Vec3& o, const Vec3& d) : origin(o), direction(math::normalizeSafe(d)) {}
    Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
