#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center` (local space); the radius grows with the largest scale axis.
class SphereCollider : public Collider {
public:
    Vec3 center() const { return center_; }
    float radius() const { return radius_; }
    void setCenter(const Vec3& c);
    void setRadius(float r);

    // World centre and radius as the transform stands now.
    Vec3 worldCenter() const;
    float worldRadius() const;

    Bounds bounds() const override;
    Vec3 closestPoint(const Vec3& position) const override;
    bool contains(const Vec3& position) const override;
    std::unique_ptr<btCollisionShape> createShape(const Vec3& scale) const override;

    static void bind(ClassInfo<SphereCollider>& c) {
        c.inherits<Collider>()
            .field("center", &SphereCollider::center_)
            .field("radius", &SphereCollider::radius_);
    }

protected:
    Vec3 shapeCenter() const override { return center_; }

private:
    Vec3 center_{0};
    float radius_ = 0.5f;
};

}  // namespace engine
