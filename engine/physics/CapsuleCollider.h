#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` along a local axis (`direction` 0 = X, 1 = Y, 2 = Z). `height` is the
// whole length, caps included; it is never less than twice the radius.
class CapsuleCollider : public Collider {
public:
    Vec3 center() const { return center_; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    int direction() const { return direction_; }
    void setCenter(const Vec3& c);
    void setRadius(float r);
    void setHeight(float h);
    void setDirection(int axis);

    // The two cap centres and the radius in world space, as the transform stands now.
    void worldSegment(Vec3& a, Vec3& b, float& radius) const;

    Bounds bounds() const override;
    Vec3 closestPoint(const Vec3& position) const override;
    bool contains(const Vec3& position) const override;
    std::unique_ptr<btCollisionShape> createShape(const Vec3& scale) const override;

    static void bind(ClassInfo<CapsuleCollider>& c) {
        c.inherits<Collider>()
            .field("center", &CapsuleCollider::center_)
            .field("radius", &CapsuleCollider::radius_)
            .field("height", &CapsuleCollider::height_)
            .field("direction", &CapsuleCollider::direction_);
    }

protected:
    Vec3 shapeCenter() const override { return center_; }

private:
    int axis() const { return direction_ >= 0 && direction_ <= 2 ? direction_ : 1; }
    Vec3 center_{0};
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

}  // namespace engine
