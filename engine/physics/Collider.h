#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderProxy;
class PhysicsWorld;
}  // namespace detail

// Base of every collider. A collider is in the physics world while it is enabled and its object
// is active in the hierarchy; it leaves at once when either stops. Without a rigid body among its
// object's ancestors (the object itself included) it is static and follows its transform at each
// step. Its layer is its object's layer.
class Collider : public Behaviour {
public:
    ~Collider() override;
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool on);
    // The body this collider moves with: the nearest rigid body on its object or an ancestor,
    // while both are in the world.
    Rigidbody* attachedRigidbody() const;
    int layer() const;
    bool inWorld() const { return proxy_ != nullptr; }

    // Geometry as the transform stands now, whether or not the collider is in the world.
    virtual Bounds bounds() const = 0;  // world-space box
    // The point of the collider nearest to `position` (the position itself when inside).
    virtual Vec3 closestPoint(const Vec3& position) const = 0;
    // Strictly inside the solid; a mesh has no inside.
    virtual bool contains(const Vec3& position) const = 0;

    static void bind(ClassInfo<Collider>& c) { c.field("isTrigger", &Collider::isTrigger_); }

    // The physics world's view: a Bullet shape for the given lossy scale, posed at shapePose().
    virtual std::unique_ptr<btCollisionShape> createShape(const Vec3& scale) const = 0;
    virtual void shapePose(Vec3& position, Quat& rotation) const;
    // shapePose() and the transform's lossy scale together, in one walk up the hierarchy.
    virtual void shapePoseAndScale(Vec3& position, Quat& rotation, Vec3& scale) const;
    // Solid primitives join their body's compound; triggers and meshes ride along on their own.
    virtual bool joinsBody() const { return !isTrigger_; }

protected:
    Collider() = default;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    // Local offset of the shape on the object, before scale.
    virtual Vec3 shapeCenter() const { return Vec3(0); }
    // Setters of a size call this; the world rebuilds the shape at once.
    void shapeChanged();

private:
    friend class detail::PhysicsWorld;
    friend class Physics;
    friend class CharacterController;
    bool isTrigger_ = false;
    detail::ColliderProxy* proxy_ = nullptr;
};

}  // namespace engine
