/*
 * Ties a collider's place in the physics world to its life cycle: awake installs Physics, and
 * enabling, disabling and destroying are passed on to PhysicsWorld. proxy_ links the two sides and
 * is null outside the world, so shape changes are forwarded only while it is set.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    // Normally gone at disable; this covers an object torn down without its callbacks.
    if (proxy_) detail::PhysicsWorld::get().removeCollider(this);
}

void Collider::setIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    // joinsBody depends on this flag, so a change can move the shape into or out of its body's
    // compound.
    shapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    return proxy_ && proxy_->body ? proxy_->body->rb : nullptr;
}

int Collider::layer() const {
    return gameObject()->layer();
}

void Collider::shapePose(Vec3& position, Quat& rotation) const {
    position = transform()->transformPoint(shapeCenter());
    rotation = transform()->rotation();
}

void Collider::awake() {
    Physics::install();
}
void Collider::onEnable() {
    detail::PhysicsWorld::get().addCollider(this);
}
void Collider::onDisable() {
    detail::PhysicsWorld::get().removeCollider(this);
}
void Collider::onDestroy() {
    detail::PhysicsWorld::get().forgetCollider(this);
}

void Collider::shapeChanged() {
    if (proxy_) detail::PhysicsWorld::get().reshape(this);
}

}  // namespace engine
