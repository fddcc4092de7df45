#pragma once
#include "engine/core/Math.h"

namespace engine::detail {

// Small geometry shared by the colliders' own tests.
class ShapeMath {
public:
    static constexpr float kMinSize = 1e-4f;
    static float maxAbs(const Vec3& v);
    static Vec3 closestOnSegment(const Vec3& a, const Vec3& b, const Vec3& p);
    // Closest point of a capsule (segment a-b, radius r) to p; p itself when inside.
    static Vec3 closestOnCapsule(const Vec3& a, const Vec3& b, float r, const Vec3& p);
};

}  // namespace engine::detail
