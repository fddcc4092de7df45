/*
 * Turns the capsule's local size and a scale into a world-size capsule, for geometry queries and
 * for Bullet. scaledSize holds the sizing rule; worldSegment applies it with the transform's
 * current scale for bounds, closestPoint and contains, while createShape applies it to the scale
 * it is given. The setters store their value before calling shapeChanged, because a rebuild reads
 * the stored fields.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

using detail::ShapeMath;

namespace {

// Radius grows with the larger of the two cross axes, height with the capsule's own axis.
void scaledSize(float radius, float height, int axis, const Vec3& scale, float& r, float& h) {
    Vec3 s = glm::abs(scale);
    // For axis 1 and scale (2, 3, 1) the cross axes are Z and X, so cross is 2: a height of 2
    // becomes 6 and a radius of 0.5 becomes 1.
    float cross = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    r = std::max(std::abs(radius) * cross, ShapeMath::kMinSize);
    // Keeps the straight part from going negative; at exactly 2 * r the capsule is a sphere.
    h = std::max(std::abs(height) * s[axis], 2 * r);
}

}  // namespace

void CapsuleCollider::setCenter(const Vec3& c) {
    center_ = c;
    shapeChanged();
}
void CapsuleCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}
void CapsuleCollider::setHeight(float h) {
    height_ = h;
    shapeChanged();
}
void CapsuleCollider::setDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::error("CapsuleCollider :: setDirection : " + std::to_string(axis) +
                   " is not 0, 1 or 2 (X, Y, Z)");
        return;
    }
    direction_ = axis;
    shapeChanged();
}

void CapsuleCollider::worldSegment(Vec3& a, Vec3& b, float& radius) const {
    float h = 0;
    scaledSize(radius_, height_, axis(), transform()->lossyScale(), radius, h);
    Vec3 localAxis(0);
    localAxis[axis()] = 1;
    Vec3 dir = transform()->rotation() * localAxis;
    Vec3 c = transform()->transformPoint(center_);
    // Cap centres lie one radius inside the ends: height 6 and radius 1 put them 2 either side of
    // c.
    a = c - dir * (h * 0.5f - radius);
    b = c + dir * (h * 0.5f - radius);
}

Bounds CapsuleCollider::bounds() const {
    Vec3 a, b;
    float r;
    worldSegment(a, b, r);
    auto [lo, hi] = ShapeMath::capsuleBox(a, b, r);
    return Bounds::fromMinMax(lo, hi);
}

Vec3 CapsuleCollider::closestPoint(const Vec3& position) const {
    Vec3 a, b;
    float r;
    worldSegment(a, b, r);
    return ShapeMath::closestOnCapsule(a, b, r, position);
}

bool CapsuleCollider::contains(const Vec3& position) const {
    Vec3 a, b;
    float r;
    worldSegment(a, b, r);
    return ShapeMath::insideCapsule(a, b, r, position);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::createShape(const Vec3& scale) const {
    float r = 0, h = 0;
    scaledSize(radius_, height_, axis(), scale, r, h);
    // Bullet takes the length between the cap centres, not the whole height.
    float cylinder = h - 2 * r;
    if (axis() == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (axis() == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

}  // namespace engine
