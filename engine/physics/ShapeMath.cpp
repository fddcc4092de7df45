/*
 * Projects a point onto a segment, clamped to its ends; the capsule version builds on that by
 * stepping out from the axis by the radius.
 */
#include "engine/physics/ShapeMath.h"

#include <algorithm>

namespace engine::detail {

float ShapeMath::maxAbs(const Vec3& v) {
    Vec3 a = glm::abs(v);
    return std::max(a.x, std::max(a.y, a.z));
}

Vec3 ShapeMath::closestOnSegment(const Vec3& a, const Vec3& b, const Vec3& p) {
    Vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // Ends that coincide would divide by almost zero below; either end will do.
    if (len2 < 1e-12f) return a;
    float t = std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f);
    return a + ab * t;
}

Vec3 ShapeMath::closestOnCapsule(const Vec3& a, const Vec3& b, float r, const Vec3& p) {
    Vec3 q = closestOnSegment(a, b, p);
    Vec3 d = p - q;
    float len = glm::length(d);
    if (len <= r) return p;
    return q + d * (r / len);
}

}  // namespace engine::detail
