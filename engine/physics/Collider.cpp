#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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

void Collider::shapePoseAndScale(Vec3& position, Quat& rotation, Vec3& scale) const {
    // transformPoint(), rotation() and lossyScale() from one walk, with their arithmetic in
    // their order (the point leaf first, rotation and scale root first), so the results match.
    constexpr int kDepth = 64;
    const Transform* chain[kDepth];
    int n = 0;
    Vec3 p = shapeCenter();
    for (const Transform* t = transform(); t; t = t->parent()) {
        p = t->localPosition() + t->localRotation() * (t->localScale() * p);
        if (n < kDepth) chain[n] = t;
        ++n;
    }
    position = p;
    if (n > kDepth) {
        rotation = transform()->rotation();
        scale = transform()->lossyScale();
        return;
    }
    Quat r = chain[n - 1]->localRotation();
    Vec3 s = chain[n - 1]->localScale();
    for (int i = n - 2; i >= 0; --i) {
        r = glm::normalize(r * chain[i]->localRotation());
        s = s * chain[i]->localScale();
    }
    rotation = r;
    scale = s;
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
