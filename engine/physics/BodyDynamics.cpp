/*
 * Carries one body through a physics step. configure() sets up the Bullet body from its Rigidbody,
 * prepare() spends the requests stored in the BodyProxy before the step, and writeBack() copies
 * the resulting pose to the Transform after it. The pose last exchanged with the Transform stays
 * in the proxy's pos and rot. Target flags are read by prepare() and cleared by writeBack(), so
 * the two belong on either side of the same step.
 */
#include "engine/physics/BodyDynamics.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

constexpr float kMinMass = 1e-4f;
constexpr float kFriction = 0.6f;
constexpr float kSleepLinear = 0.1f;   // m/s
constexpr float kSleepAngular = 0.1f;  // rad/s

// A frozen axis gets 0 and a free one 1: freezing only Y gives (1, 0, 1).
btVector3 axisFactor(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                     RigidbodyConstraints z) {
    return btVector3(hasFlag(c, x) ? 0.f : 1.f, hasFlag(c, y) ? 0.f : 1.f,
                     hasFlag(c, z) ? 0.f : 1.f);
}

// Half the thinnest side sets the scale: a local box of 0.2 by 1 by 2 gives a motion threshold of
// 0.1 and a swept radius of 0.08.
void configureCcd(btRigidBody& body) {
    btVector3 lo, hi;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 size = hi - lo;
    float half = std::max(0.f, std::min(size.x(), std::min(size.y(), size.z())) * 0.5f);
    // Fast small bodies (shells, slugs) would pass through thin walls between two steps.
    body.setCcdMotionThreshold(half);
    body.setCcdSweptSphereRadius(half * 0.8f);
}

}  // namespace

// The cached b.kinematic is what the other methods branch on, so a change on the component takes
// effect only once this has run again.
void BodyDynamics::configure(BodyProxy& b, const Vec3& gravity) {
    const Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    b.kinematic = rb.isKinematic();
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT);
    if (b.kinematic) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0, btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(flags);
        // Bullet treats mass 0 as immovable, so a dynamic body keeps at least kMinMass.
        float mass = std::max(rb.mass(), kMinMass);
        btVector3 inertia(0, 0, 0);
        // With no member colliders there is no solid to derive inertia from, so it gets that of a
        // solid sphere of radius 1: mass 5 gives 2 on each axis.
        if (b.members.empty())
            inertia = btVector3(1, 1, 1) * (mass * 0.4f);
        else
            body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        // A positive mass also clears the static flag that setMassProps(0) sets, which lets a
        // kinematic body become dynamic again.
        body.setMassProps(mass, inertia);
        // Forced, because setActivationState() does not leave DISABLE_DEACTIVATION.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    body.updateInertiaTensor();
    RigidbodyConstraints c = rb.constraints();
    using RC = RigidbodyConstraints;
    body.setLinearFactor(
        axisFactor(c, RC::FreezePositionX, RC::FreezePositionY, RC::FreezePositionZ));
    body.setAngularFactor(
        axisFactor(c, RC::FreezeRotationX, RC::FreezeRotationY, RC::FreezeRotationZ));
    body.setDamping(0, 0);  // drag is ours, applied in prepare()
    body.setFriction(kFriction);
    body.setRestitution(0);
    body.setSleepingThresholds(kSleepLinear, kSleepAngular);
    if (rb.useGravity() && !b.kinematic) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(toBt(gravity));
    } else {
        // Without this flag Bullet would overwrite the zero gravity with the world's when the body
        // is added.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    configureCcd(body);
}

void BodyDynamics::place(BodyProxy& b, const Vec3& pos, const Quat& rot, bool teleport) {
    btTransform t = toBt(pos, rot);
    b.body->setWorldTransform(t);
    // Without the interpolation pose Bullet derives a kinematic body's velocity from the move.
    if (teleport) b.body->setInterpolationWorldTransform(t);
    // A sleeping body would hang at its new place instead of falling or colliding.
    if (!b.kinematic) b.body->activate(true);
    b.pos = pos;
    b.rot = rot;
}

void BodyDynamics::prepare(BodyProxy& b, float dt) {
    btRigidBody& body = *b.body;
    if (b.hasTargetPos || b.hasTargetRot) {
        // When only one target is set, the other half of the pose stays as last synced.
        Vec3 p = b.hasTargetPos ? b.targetPos : b.pos;
        Quat q = b.hasTargetRot ? b.targetRot : b.rot;
        place(b, p, q, !b.kinematic);
    }
    if (b.kinematic) return;
    const Rigidbody& rb = *b.rb;
    bool pushed = b.force != Vec3(0) || b.torque != Vec3(0) || b.acceleration != Vec3(0) ||
                  b.angularAcceleration != Vec3(0);
    // Forces and torques act through mass and inertia during the step, while accelerations change
    // velocity here whatever the mass: 10 over 0.02 s adds 0.2. Setting a velocity bypasses the
    // axis factors, so they are multiplied in by hand to keep frozen axes still.
    if (pushed) {
        body.applyCentralForce(toBt(b.force));
        body.applyTorque(toBt(b.torque));
        body.setLinearVelocity(body.getLinearVelocity() +
                               toBt(b.acceleration * dt) * body.getLinearFactor());
        body.setAngularVelocity(body.getAngularVelocity() +
                                toBt(b.angularAcceleration * dt) * body.getAngularFactor());
        body.activate(true);
        b.force = b.torque = b.acceleration = b.angularAcceleration = Vec3(0);
    }
    // Drag 2 at a step of 0.02 s keeps 0.96 of the velocity. The clamp stops a large drag * dt
    // from reversing the motion.
    if (rb.drag() > 0)
        body.setLinearVelocity(body.getLinearVelocity() * std::max(0.f, 1 - rb.drag() * dt));
    if (rb.angularDrag() > 0) {
        body.setAngularVelocity(body.getAngularVelocity() *
                                std::max(0.f, 1 - rb.angularDrag() * dt));
    }
    // Taken after forces and drag but before the solver changes the velocities.
    b.stepVelocity = toVec3(body.getLinearVelocity());
    b.stepAngularVelocity = toVec3(body.getAngularVelocity());
    // A body that does not spin has no gyroscopic term: the solver's implicit step for it
    // (a 3x3 solve per body and step) would only add zeros, so it is asked for when it spins.
    int flags = body.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    if (!body.getAngularVelocity().isZero()) flags |= BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    body.setFlags(flags);
}

bool BodyDynamics::writeBack(BodyProxy& b) {
    Transform* t = b.rb->transform();
    bool moved = b.hasTargetPos || b.hasTargetRot;
    b.hasTargetPos = b.hasTargetRot = false;
    // A kinematic body is written only if a target moved it, a dynamic one only while awake;
    // otherwise the transform is left alone.
    if (b.kinematic ? !moved : !b.body->isActive()) return false;
    const btTransform& w = b.body->getWorldTransform();
    t->setPositionAndRotation(toVec3(w.getOrigin()), toQuat(w.getRotation()));
    // What the transform gives back, so the next sync does not take rounding for a move.
    b.pos = t->position();
    b.rot = t->rotation();
    return true;
}

}  // namespace engine::detail
