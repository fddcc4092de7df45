#pragma once
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/core/Math.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

namespace engine::detail {

struct ColliderProxy;

// The queries on Bullet's world, with our filtering and ordering on top.
class WorldQueries {
public:
    struct SweepHit {
        ColliderProxy* proxy = nullptr;
        float fraction = 1;
        Vec3 point{0};
        Vec3 normal{0};
    };
    struct Touch {
        ColliderProxy* proxy = nullptr;
        float separation = 0;  // deepest point: negative inside
        Vec3 push{0};          // moves the query shape out of this collider
    };

    explicit WorldQueries(btCollisionWorld& world) : world_(world) {}

    // Nearest hit along the ray; colliders holding the origin are skipped.
    bool raycast(const Vec3& origin, const Vec3& dir, float length, const QueryFilter& f,
                 RaycastHit& hit) const;
    // Nearest hit per collider, nearest first, ties by instance id.
    std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& dir, float length,
                                       const QueryFilter& f) const;
    // Sweeps a convex shape without rotation. Hits at the very start are dropped unless they
    // face the motion; with `skipLeaving` surfaces the motion moves away from are dropped too.
    bool sweep(const btConvexShape& shape, const Vec3& from, const Vec3& to, const QueryFilter& f,
               bool skipLeaving, SweepHit& hit) const;
    // Colliders that the shape at `pose` touches, each once.
    std::vector<Touch> touching(btCollisionShape& shape, const btTransform& pose,
                                const QueryFilter& f) const;

    static void fill(RaycastHit& hit, const ColliderProxy& p, const Vec3& point, const Vec3& normal,
                     float distance);

private:
    btCollisionWorld& world_;
};

}  // namespace engine::detail
