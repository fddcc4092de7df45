#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/WorldQueries.h"

namespace engine::detail {

struct ColliderProxy;
class PhysicsWorld;

// The character controller's motion: an upright capsule swept through the world in three
// passes (up by the rise plus a step, sideways with sliding, down by the fall plus the step),
// always stopping skinWidth short of what is in the way. A step that lands on a slope steeper
// than the limit is undone and the move tried again without it.
class CapsuleMover {
public:
    struct Hit {
        Ref<Collider> collider;
        Vec3 point{0};
        Vec3 normal{0};
        float travelled = 0;
    };
    struct Result {
        Vec3 position{0};
        CollisionFlags flags = CollisionFlags::None;
        std::vector<Hit> hits;  // each collider once, first touch first
        bool steepLanding = false;
        float landingY = -1e30f;  // height of the point landed on, if any
        float travelled = 0;
    };

    CapsuleMover(PhysicsWorld& world, ColliderProxy& self, const CharacterController& cc);
    Result move(const Vec3& start, const Vec3& motion, bool wasGrounded) const;

private:
    Result attempt(const Vec3& start, const Vec3& motion, float stepUp) const;
    void slide(Result& r, Vec3 remaining) const;
    bool sweep(const Vec3& from, const Vec3& dir, float dist, float& travel,
               WorldQueries::SweepHit& hit) const;
    Vec3 recover(Vec3 pos) const;
    bool walkableBelow(const Vec3& point, const Vec3& centre) const;
    bool walkable(const Vec3& n) const { return n.y >= minGroundY_; }
    static void record(Result& r, const WorldQueries::SweepHit& h);

    WorldQueries queries_;
    QueryFilter filter_;
    const btConvexShape* shape_;
    btCollisionShape* probeShape_;
    float skin_, step_, minGroundY_, halfHeight_;
};

}  // namespace engine::detail
