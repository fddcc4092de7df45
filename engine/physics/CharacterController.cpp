/*
 * Moves an upright capsule by sweeping it instead of leaving it to the solver. move() hands the
 * sweep to a CapsuleMover, shifts the transform, pushes the new pose to the world and only then
 * reports the hits to the behaviours. The flags it stores drive isGrounded(), which feeds the next
 * move and tells simpleMove() when to reset its fall speed. The world-space centre, radius and
 * height serve both the geometry queries and the Bullet shape, so the two agree.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/ControllerHit.h"
#include "engine/physics/Messenger.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

using detail::ShapeMath;

namespace {

// The callbacks may destroy the controller or a collider hit earlier in the list, so both are held
// as Refs and checked again before each use. The direction passed on is that of the requested
// motion, not of the slide that followed.
void report(CharacterController* self, const std::vector<detail::CapsuleMover::Hit>& hits,
            const Vec3& motion) {
    Ref<CharacterController> me(self);
    Vec3 dir = math::normalizeSafe(motion);
    for (const auto& hit : hits) {
        if (!me) return;
        detail::Messenger::toBehaviours(self->gameObject(), "onControllerColliderHit",
                                        [&](Behaviour* b) {
                                            Collider* c = hit.collider.get();
                                            if (!c || !me) return;
                                            ControllerHit h{me.get(),
                                                            c,
                                                            c->attachedRigidbody(),
                                                            c->gameObject(),
                                                            c->transform(),
                                                            hit.point,
                                                            hit.normal,
                                                            dir,
                                                            hit.travelled};
                                            b->onControllerColliderHit(h);
                                        });
    }
}

}  // namespace

CollisionFlags CharacterController::move(const Vec3& motion) {
    if (!proxy_) {
        Log::warning("CharacterController :: move : " + name() + " is not active");
        return CollisionFlags::None;
    }
    if (!ShapeMath::finite(motion)) {
        Log::error("CharacterController :: move : " + name() + " was asked to move by a NaN");
        return flags_;
    }
    // Too small a motion keeps the old flags, so a grounded controller that stands still remains
    // grounded.
    if (glm::length(motion) < minMoveDistance_) {
        velocity_ = Vec3(0);
        return flags_;
    }
    auto& world = detail::PhysicsWorld::get();
    world.syncIfStale();
    Vec3 start = worldCenter();
    detail::CapsuleMover mover(world, *proxy_, *this);
    detail::CapsuleMover::Result r = mover.move(start, motion, isGrounded());
    // The sweep tracks the capsule's centre, which may be offset from the object's origin, so the
    // displacement is added: a centre going from y 1 to 1.3 lifts an origin at 0 to 0.3.
    transform()->setPosition(transform()->position() + (r.position - start));
    world.pushPose(*proxy_);
    flags_ = r.flags;
    float dt = Time::deltaTime();
    // Measures what was really travelled: a motion of 0.1 stopped after 0.04 in a frame of 0.02 s
    // gives 2, not 5.
    velocity_ = dt > 0 ? (r.position - start) / dt : Vec3(0);
    // Copied first, because a callback in report() may destroy this controller or move it again;
    // no member is read afterwards.
    CollisionFlags result = flags_;
    report(this, r.hits, motion);
    return result;
}

bool CharacterController::simpleMove(const Vec3& speed) {
    float dt = Time::deltaTime();
    // Fall speed starts afresh on the ground, yet one frame of gravity is still added, so the move
    // presses down and can find the ground again. With gravity -10 and a frame of 0.02 s the speed
    // is -0.2 and the motion -0.004.
    if (isGrounded()) fallSpeed_ = 0;
    fallSpeed_ += Physics::gravity().y * dt;
    Ref<CharacterController> me(this);
    move(Vec3(speed.x, 0, speed.z) * dt + Vec3(0, fallSpeed_ * dt, 0));
    // The hit callbacks inside move() may have destroyed this object, so its members must not be
    // touched before this check.
    if (!me) return false;
    if (isGrounded()) fallSpeed_ = 0;
    return isGrounded();
}

// The centre only shifts the pose, so no new shape is needed, unlike for radius and height.
void CharacterController::setCenter(const Vec3& c) {
    center_ = c;
    if (proxy_) detail::PhysicsWorld::get().pushPose(*proxy_);
}
void CharacterController::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}
void CharacterController::setHeight(float h) {
    height_ = h;
    shapeChanged();
}
// The slope, step and skin limits are not part of the Bullet shape; they count from the next
// move(), which builds a new CapsuleMover.
void CharacterController::setSlopeLimit(float degrees) {
    slopeLimit_ = std::clamp(degrees, 0.f, 180.f);
}
void CharacterController::setStepOffset(float h) {
    stepOffset_ = std::max(0.f, h);
}
void CharacterController::setSkinWidth(float w) {
    skinWidth_ = std::max(1e-4f, w);
}
void CharacterController::setMinMoveDistance(float d) {
    minMoveDistance_ = std::max(0.f, d);
}

Vec3 CharacterController::worldCenter() const {
    return transform()->transformPoint(center_);
}

// The wider horizontal scale wins and mirrored scales count as positive: radius 0.5 under scale
// (2, 1, -3) gives 1.5.
float CharacterController::worldRadius() const {
    Vec3 s = glm::abs(transform()->lossyScale());
    return std::max(std::abs(radius_) * std::max(s.x, s.z), ShapeMath::kMinSize);
}

// Never shorter than its two caps: height 2 with a world radius of 1.5 gives 3, a sphere.
float CharacterController::worldHeight() const {
    return std::max(std::abs(height_) * std::abs(transform()->lossyScale().y), 2 * worldRadius());
}

// Height 2 and radius 0.5 put the cap centres 0.5 below and above the middle. The minimum in
// worldHeight() keeps this offset from going negative.
void CharacterController::worldSegment(Vec3& a, Vec3& b, float& r) const {
    r = worldRadius();
    Vec3 half(0, worldHeight() * 0.5f - r, 0);
    Vec3 c = worldCenter();
    a = c - half;
    b = c + half;
}

Bounds CharacterController::bounds() const {
    Vec3 a, b;
    float r;
    worldSegment(a, b, r);
    auto [lo, hi] = ShapeMath::capsuleBox(a, b, r);
    return Bounds::fromMinMax(lo, hi);
}

Vec3 CharacterController::closestPoint(const Vec3& position) const {
    Vec3 a, b;
    float r;
    worldSegment(a, b, r);
    return ShapeMath::closestOnCapsule(a, b, r, position);
}

bool CharacterController::contains(const Vec3& position) const {
    Vec3 a, b;
    float r;
    worldSegment(a, b, r);
    return ShapeMath::insideCapsule(a, b, r, position);
}

std::unique_ptr<btCollisionShape> CharacterController::createShape(const Vec3&) const {
    float r = worldRadius();
    return std::make_unique<btCapsuleShape>(r, worldHeight() - 2 * r);
}

void CharacterController::shapePose(Vec3& position, Quat& rotation) const {
    position = worldCenter();
    rotation = Quat(1, 0, 0, 0);  // always upright
}

// Overridden because the base version would return the transform's rotation and tilt the capsule.
void CharacterController::shapePoseAndScale(Vec3& position, Quat& rotation, Vec3& scale) const {
    shapePose(position, rotation);
    scale = transform()->lossyScale();
}

}  // namespace engine
