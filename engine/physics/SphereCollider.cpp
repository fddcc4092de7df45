/*
 * Carries a local-space sphere into the world through the transform's current pose for the point
 * queries, while createShape sizes the Bullet sphere from the scale it is handed.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

using detail::ShapeMath;

void SphereCollider::setCenter(const Vec3& c) {
    center_ = c;
    shapeChanged();
}

void SphereCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

Vec3 SphereCollider::worldCenter() const {
    return transform()->transformPoint(center_);
}

float SphereCollider::worldRadius() const {
    return std::abs(radius_) * ShapeMath::maxAbs(transform()->lossyScale());
}

Bounds SphereCollider::bounds() const {
    return {worldCenter(), Vec3(worldRadius())};
}

Vec3 SphereCollider::closestPoint(const Vec3& position) const {
    Vec3 c = worldCenter();
    // A capsule with both ends at c is a sphere; a point inside comes back unchanged.
    return ShapeMath::closestOnCapsule(c, c, worldRadius(), position);
}

bool SphereCollider::contains(const Vec3& position) const {
    return glm::distance(position, worldCenter()) < worldRadius();
}

std::unique_ptr<btCollisionShape> SphereCollider::createShape(const Vec3& scale) const {
    // Radius 0.5 at scale (1, -3, 2) gives 0.5 * 3 = 1.5; a zero radius or scale still yields a
    // sphere of kMinSize.
    float r = std::abs(radius_) * ShapeMath::maxAbs(scale);
    return std::make_unique<btSphereShape>(std::max(r, ShapeMath::kMinSize));
}

}  // namespace engine
