#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Which sides of the capsule touched something during the last move (bit set).
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return CollisionFlags(int(a) | int(b));
}
inline bool hasFlag(CollisionFlags set, CollisionFlags flag) {
    return (int(set) & int(flag)) != 0;
}

// An upright capsule moved only by move(): it sweeps through the world, slides along what it
// meets, climbs steps up to stepOffset and slopes up to slopeLimit, and keeps skinWidth away from
// surfaces. It is solid to dynamic bodies, fires triggers and is seen by queries, but gets no
// contact callbacks; it reports what it runs into through onControllerColliderHit on its
// object's behaviours. Triggers and the colliders of its own object and descendants never stop it.
class CharacterController : public Collider {
public:
    // Moves by `motion` (world units, not per second) and returns what was touched.
    CollisionFlags move(const Vec3& motion);
    // Moves at `speed` (units per second, vertical part ignored) with the world's gravity;
    // returns isGrounded.
    bool simpleMove(const Vec3& speed);

    bool isGrounded() const { return hasFlag(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    // Displacement of the last move over the frame's deltaTime.
    Vec3 velocity() const { return velocity_; }

    Vec3 center() const { return center_; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    float slopeLimit() const { return slopeLimit_; }
    float stepOffset() const { return stepOffset_; }
    float skinWidth() const { return skinWidth_; }
    float minMoveDistance() const { return minMoveDistance_; }
    void setCenter(const Vec3& c);
    void setRadius(float r);
    void setHeight(float h);
    void setSlopeLimit(float degrees);
    void setStepOffset(float h);
    void setSkinWidth(float w);
    void setMinMoveDistance(float d);

    // Capsule centre, radius and whole height in world space, as the transform stands now.
    Vec3 worldCenter() const;
    float worldRadius() const;
    float worldHeight() const;

    Bounds bounds() const override;
    Vec3 closestPoint(const Vec3& position) const override;
    bool contains(const Vec3& position) const override;
    std::unique_ptr<btCollisionShape> createShape(const Vec3& scale) const override;
    void shapePose(Vec3& position, Quat& rotation) const override;
    void shapePoseAndScale(Vec3& position, Quat& rotation, Vec3& scale) const override;
    bool joinsBody() const override { return false; }

    static void bind(ClassInfo<CharacterController>& c) {
        c.field("center", &CharacterController::center_)
            .field("radius", &CharacterController::radius_)
            .field("height", &CharacterController::height_)
            .field("slopeLimit", &CharacterController::slopeLimit_)
            .field("stepOffset", &CharacterController::stepOffset_)
            .field("skinWidth", &CharacterController::skinWidth_)
            .field("minMoveDistance", &CharacterController::minMoveDistance_);
    }

private:
    void worldSegment(Vec3& a, Vec3& b, float& r) const;
    Vec3 center_{0};
    float radius_ = 0.5f;
    float height_ = 2;
    float slopeLimit_ = 45;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    float minMoveDistance_ = 0.001f;
    CollisionFlags flags_ = CollisionFlags::None;
    Vec3 velocity_{0};
    float fallSpeed_ = 0;  // simpleMove's own vertical speed
};

}  // namespace engine
