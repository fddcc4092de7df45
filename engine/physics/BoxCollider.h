/*
 * Holds a box collider's centre and size, offers them for reflection, and reports a change of
 * either through its setters so the physics shape can follow.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider {
public:
    Vec3 center() const { return center_; }
    Vec3 size() const { return size_; }
    void setCenter(const Vec3& c);
    void setSize(const Vec3& s);

    Bounds bounds() const override;
    Vec3 closestPoint(const Vec3& position) const override;
    bool contains(const Vec3& position) const override;
    std::unique_ptr<btCollisionShape> createShape(const Vec3& scale) const override;

    static void bind(ClassInfo<BoxCollider>& c) {
        c.inherits<Collider>()
            .field("center", &BoxCollider::center_)
            .field("size", &BoxCollider::size_);
    }

protected:
    Vec3 shapeCenter() const override { return center_; }

private:
    Vec3 center_{0};
    // May be zero or negative: it is stored as given, and the code that uses it takes the absolute
    // value.
    Vec3 size_{1};
};

}  // namespace engine
