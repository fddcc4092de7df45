/*
 * Box arithmetic on centre and half size: overlap and containment become one distance comparison
 * per axis, while growing goes through the corners and back.
 */
#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box in world space, kept as centre and half size.
struct Bounds {
    // A default box is a point at the origin, not an empty box: adding (4, 2, 0) gives centre (2,
    // 1, 0) and half size (2, 1, 0).
    Vec3 center{0};
    Vec3 extents{0};

    // Expects lo <= hi on each axis; a negative half size makes contains() false everywhere.
    static Bounds fromMinMax(const Vec3& lo, const Vec3& hi) {
        return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.f; }
    bool contains(const Vec3& p) const {
        Vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    // Touching counts: centres 3 apart with half sizes 1 and 2 intersect.
    bool intersects(const Bounds& o) const {
        Vec3 d = glm::abs(o.center - center);
        Vec3 e = extents + o.extents;
        return d.x <= e.x && d.y <= e.y && d.z <= e.z;
    }
    void encapsulate(const Vec3& p) { *this = fromMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void encapsulate(const Bounds& b) {
        *this = fromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
    }
    Vec3 closestPoint(const Vec3& p) const { return glm::clamp(p, min(), max()); }
};

}  // namespace engine
