/*
 * Lets game code drive one simulated body, whose state lives in one of two places. While a proxy
 * exists, velocity and pose are read from its Bullet body; otherwise they come from the fields
 * here and from the transform. Mass, gravity use, kinematic state and constraints are stored here
 * and reach Bullet by refreshing the body. Continuous forces and move targets gather in the proxy,
 * while impulses and velocity changes act on the Bullet body at once.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

using detail::toBt;
using detail::toVec3;

namespace {

// One NaN in a body spreads through every body it touches: refuse it at the door.
bool accepted(const Vec3& v, const Rigidbody* rb, const char* what) {
    if (detail::ShapeMath::finite(v)) return true;
    Log::error(std::string("Rigidbody :: ") + what + " : not a number on " + rb->name());
    return false;
}

}  // namespace

Rigidbody::~Rigidbody() {
    // The object is going away, so its colliders are detached but not placed again.
    if (proxy_) detail::PhysicsWorld::get().removeBody(this, false);
}

void Rigidbody::awake() {
    Physics::install();
}
void Rigidbody::onEnable() {
    detail::PhysicsWorld::get().addBody(this);
}
void Rigidbody::onDisable() {
    detail::PhysicsWorld::get().removeBody(this);
}

void Rigidbody::changed() {
    // Without a proxy there is nothing to refresh: addBody configures the body from the stored
    // fields.
    if (proxy_) detail::PhysicsWorld::get().refreshBody(*proxy_);
}

void Rigidbody::setMass(float m) {
    // Kept above zero because Bullet takes mass 0 as static; setMass(0) stores 0.0001.
    mass_ = std::max(m, 1e-4f);
    changed();
}
void Rigidbody::setUseGravity(bool on) {
    if (useGravity_ == on) return;
    useGravity_ = on;
    changed();
}
void Rigidbody::setIsKinematic(bool on) {
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    // The body leaves kinematic mode without the linear velocity it had until then.
    if (proxy_ && !on) proxy_->body->setLinearVelocity(btVector3(0, 0, 0));
    changed();
}
void Rigidbody::setDrag(float d) {
    drag_ = std::max(0.f, d);
}
void Rigidbody::setAngularDrag(float d) {
    angularDrag_ = std::max(0.f, d);
}
void Rigidbody::setConstraints(RigidbodyConstraints c) {
    constraints_ = c;
    changed();
}
void Rigidbody::setFreezeRotation(bool on) {
    // Clearing the mask first leaves the other constraint bits as they were.
    int c = int(constraints_) & ~int(RigidbodyConstraints::FreezeRotation);
    if (on) c |= int(RigidbodyConstraints::FreezeRotation);
    setConstraints(RigidbodyConstraints(c));
}

Vec3 Rigidbody::velocity() const {
    return proxy_ ? toVec3(proxy_->body->getLinearVelocity()) : velocity_;
}
void Rigidbody::setVelocity(const Vec3& v) {
    if (!accepted(v, this, "setVelocity")) return;
    if (!proxy_) return void(velocity_ = v);
    proxy_->body->setLinearVelocity(toBt(v));
    // A sleeping body would not act on its new velocity, so it is woken; setting zero lets a
    // resting one sleep on.
    if (!proxy_->kinematic && v != Vec3(0)) proxy_->body->activate(true);
}
Vec3 Rigidbody::angularVelocity() const {
    return proxy_ ? toVec3(proxy_->body->getAngularVelocity()) : angularVelocity_;
}
void Rigidbody::setAngularVelocity(const Vec3& w) {
    if (!accepted(w, this, "setAngularVelocity")) return;
    if (!proxy_) return void(angularVelocity_ = w);
    proxy_->body->setAngularVelocity(toBt(w));
    if (!proxy_->kinematic && w != Vec3(0)) proxy_->body->activate(true);
}
Vec3 Rigidbody::getPointVelocity(const Vec3& p) const {
    if (!proxy_) return velocity_ + glm::cross(angularVelocity_, p - position());
    // Bullet wants the offset from the body in world axes. A spin of (0, 1, 0) on a body otherwise
    // at rest gives a point 2 along x the velocity (0, 0, -2).
    return toVec3(proxy_->body->getVelocityInLocalPoint(toBt(p - position())));
}

Vec3 Rigidbody::position() const {
    return proxy_ ? toVec3(proxy_->body->getWorldTransform().getOrigin()) : transform()->position();
}
Quat Rigidbody::rotation() const {
    return proxy_ ? detail::toQuat(proxy_->body->getWorldTransform().getRotation())
                  : transform()->rotation();
}
// With a proxy this only records a target, and a later call replaces one still waiting; without
// one the transform moves at once.
void Rigidbody::movePosition(const Vec3& p) {
    if (!accepted(p, this, "movePosition")) return;
    if (!proxy_) return transform()->setPosition(p);
    proxy_->targetPos = p;
    proxy_->hasTargetPos = true;
}
void Rigidbody::moveRotation(const Quat& q) {
    if (!detail::ShapeMath::finite(q)) {
        Log::error("Rigidbody :: moveRotation : not a number on " + name());
        return;
    }
    if (!proxy_) return transform()->setRotation(q);
    proxy_->targetRot = glm::normalize(q);
    proxy_->hasTargetRot = true;
}

void Rigidbody::addForce(const Vec3& f, ForceMode mode) {
    // Without a proxy the force is dropped, not kept for when the body is enabled.
    if (!proxy_ || proxy_->kinematic || !accepted(f, this, "addForce")) return;
    btRigidBody& body = *proxy_->body;
    switch (mode) {
        case ForceMode::Force:
            proxy_->force += f;
            break;
        case ForceMode::Acceleration:
            proxy_->acceleration += f;
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(toBt(f));
            break;
        case ForceMode::VelocityChange:
            // Setting a velocity bypasses the linear factor that impulses go through, so it is
            // applied here: a factor of (1, 0, 1) turns a change of (2, 3, 0) into (2, 0, 0).
            body.setLinearVelocity(body.getLinearVelocity() + toBt(f) * body.getLinearFactor());
            break;
    }
    body.activate(true);
}

// Own axes as the transform stands, which is also where a moved body is about to be placed.
void Rigidbody::addRelativeForce(const Vec3& f, ForceMode mode) {
    addForce(transform()->rotation() * f, mode);
}

void Rigidbody::addForceAtPosition(const Vec3& f, const Vec3& at, ForceMode mode) {
    if (!proxy_ || proxy_->kinematic) return;
    if (!accepted(f, this, "addForceAtPosition") || !accepted(at, this, "addForceAtPosition")) {
        return;
    }
    btRigidBody& body = *proxy_->body;
    Vec3 r = at - transform()->position();
    // An inverse mass of 0 means immovable; the 0 used then cancels the two modes that scale by
    // mass and avoids a division by zero.
    float mass = body.getInvMass() > 0 ? 1.f / body.getInvMass() : 0.f;
    bool spread = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    // Scaling by mass turns an acceleration into a force and a velocity change into an impulse, so
    // two branches serve four modes. An acceleration of 3 on mass 2 becomes a force of 6.
    Vec3 amount =
        (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) ? f * mass : f;
    if (spread) {
        proxy_->force += amount;
        proxy_->torque += glm::cross(r, amount);
    } else {
        body.applyImpulse(toBt(amount), toBt(r));
    }
    body.activate(true);
}

void Rigidbody::addTorque(const Vec3& t, ForceMode mode) {
    if (!proxy_ || proxy_->kinematic || !accepted(t, this, "addTorque")) return;
    btRigidBody& body = *proxy_->body;
    switch (mode) {
        case ForceMode::Force:
            proxy_->torque += t;
            break;
        case ForceMode::Acceleration:
            proxy_->angularAcceleration += t;
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(toBt(t));
            break;
        case ForceMode::VelocityChange:
            // The angular factor is applied by hand as in addForce, so an axis with factor 0 gains
            // no spin.
            body.setAngularVelocity(body.getAngularVelocity() + toBt(t) * body.getAngularFactor());
            break;
    }
    body.activate(true);
}

void Rigidbody::addRelativeTorque(const Vec3& t, ForceMode mode) {
    addTorque(transform()->rotation() * t, mode);
}

void Rigidbody::addExplosionForce(float force, const Vec3& centre, float radius,
                                  float upwardsModifier, ForceMode mode) {
    if (!proxy_ || proxy_->kinematic) return;
    if (!accepted(centre, this, "addExplosionForce") ||
        !accepted(Vec3(force, radius, upwardsModifier), this, "addExplosionForce")) {
        return;
    }
    // The nearest point of the body's colliders; the body's origin when it has none.
    Vec3 nearest = position();
    // The huge start value lets the first member win. Riders are not looked at.
    float best = proxy_->members.empty() ? glm::distance(nearest, centre) : 1e30f;
    for (const detail::ColliderProxy* m : proxy_->members) {
        Vec3 p = m->collider->closestPoint(centre);
        float d = glm::distance(p, centre);
        if (d < best) best = d, nearest = p;
    }
    // A radius of 0 or less means no limit and no falloff.
    if (radius > 0 && best > radius) return;
    // Linear: at distance 2 with radius 8, 1 - 2 / 8 leaves 0.75 of the force, and at the rim
    // nothing is left.
    float falloff = radius > 0 ? 1 - best / radius : 1;
    // Lowering the source tilts the push upwards, while the falloff still uses the real centre.
    Vec3 from = centre - Vec3(0, upwardsModifier, 0);
    Vec3 dir = math::normalizeSafe(nearest - from);
    // If the nearest point is the source itself there is no direction to take, so the push goes
    // towards the body's position or, failing that, straight up.
    if (dir == Vec3(0)) dir = math::normalizeSafe(position() - from);
    if (dir == Vec3(0)) dir = Vec3(0, 1, 0);
    // Pushing at the nearest point rather than the body's origin also makes the body turn.
    addForceAtPosition(dir * (force * falloff), nearest, mode);
}

bool Rigidbody::isSleeping() const {
    return proxy_ && !proxy_->kinematic && proxy_->body->getActivationState() == ISLAND_SLEEPING;
}
void Rigidbody::sleep() {
    if (!proxy_ || proxy_->kinematic) return;
    // Velocities are zeroed first, so the old motion does not resume when something wakes the
    // body.
    proxy_->body->setLinearVelocity(btVector3(0, 0, 0));
    proxy_->body->setAngularVelocity(btVector3(0, 0, 0));
    proxy_->body->setActivationState(ISLAND_SLEEPING);
}
void Rigidbody::wakeUp() {
    if (proxy_ && !proxy_->kinematic) proxy_->body->activate(true);
}

}  // namespace engine
