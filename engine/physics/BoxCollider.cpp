/*
 * Answers queries by moving the point into local space, where the box is axis-aligned, and builds
 * the matching Bullet box from the scaled size.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

void BoxCollider::setCenter(const Vec3& c) {
    center_ = c;
    shapeChanged();
}

void BoxCollider::setSize(const Vec3& s) {
    size_ = s;
    shapeChanged();
}

Bounds BoxCollider::bounds() const {
    Vec3 half = glm::abs(size_) * 0.5f;
    // Starts from the box's own centre, since a default Bounds would pull in the world origin. The
    // three low bits of i then pick the corner: 5 is +x, -y, +z.
    Bounds b{transform()->transformPoint(center_), Vec3(0)};
    for (int i = 0; i < 8; ++i) {
        Vec3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        b.encapsulate(transform()->transformPoint(center_ + corner));
    }
    return b;
}

Vec3 BoxCollider::closestPoint(const Vec3& position) const {
    Vec3 half = glm::abs(size_) * 0.5f;
    Vec3 local = transform()->inverseTransformPoint(position) - center_;
    Vec3 clamped = glm::clamp(local, -half, half);
    // A point inside is returned as given, without the rounding of a trip through local space.
    if (clamped == local) return position;
    return transform()->transformPoint(center_ + clamped);
}

bool BoxCollider::contains(const Vec3& position) const {
    Vec3 local = glm::abs(transform()->inverseTransformPoint(position) - center_);
    Vec3 half = glm::abs(size_) * 0.5f;
    // Strict, so a point on the surface is outside.
    return local.x < half.x && local.y < half.y && local.z < half.z;
}

std::unique_ptr<btCollisionShape> BoxCollider::createShape(const Vec3& scale) const {
    // The lower limit keeps a flat or zero-sized box from giving Bullet a shape without thickness.
    Vec3 half = glm::max(glm::abs(size_) * scale * 0.5f, Vec3(detail::ShapeMath::kMinSize));
    return std::make_unique<btBoxShape>(detail::toBt(half));
}

}  // namespace engine
