#pragma once
#include <cmath>
#include <utility>

#include "engine/core/Math.h"

namespace engine::detail {

// Small geometry shared by the colliders' own tests.
class ShapeMath {
public:
    static constexpr float kMinSize = 1e-4f;
    static float maxAbs(const Vec3& v);
    static bool finite(const Vec3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    }
    static bool finite(const Quat& q) {
        return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
    }
    static Vec3 closestOnSegment(const Vec3& a, const Vec3& b, const Vec3& p);
    // Closest point of a capsule (segment a-b, radius r) to p; p itself when inside.
    static Vec3 closestOnCapsule(const Vec3& a, const Vec3& b, float r, const Vec3& p);
    static bool insideCapsule(const Vec3& a, const Vec3& b, float r, const Vec3& p) {
        return glm::distance(closestOnSegment(a, b, p), p) < r;
    }
    // Corners of the box round a capsule: {min, max}.
    static std::pair<Vec3, Vec3> capsuleBox(const Vec3& a, const Vec3& b, float r) {
        return {glm::min(a, b) - Vec3(r), glm::max(a, b) + Vec3(r)};
    }
};

}  // namespace engine::detail
