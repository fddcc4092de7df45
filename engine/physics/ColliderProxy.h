#pragma once
#include <cstdint>
#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/core/Math.h"

namespace engine {
class Collider;
}

namespace engine::detail {

struct BodyProxy;

// Bullet's user index on a collision object says which proxy its user pointer holds.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

// The world's record of one collider while it is in the world. The collider owns nothing of it;
// the world creates it at enable and deletes it at disable, so the raw pointers stay valid.
struct ColliderProxy {
    Collider* collider = nullptr;
    uint64_t id = 0;  // the collider's instance id
    bool controller = false;
    bool trigger = false;
    std::unique_ptr<btCollisionShape> shape;
    // Its own collision object, unless it is a member of a body's compound.
    std::unique_ptr<btCollisionObject> object;
    BodyProxy* body = nullptr;  // the body it belongs to (member or rider)
    int child = -1;             // index in the body's compound while a member
    // Pose last pushed to Bullet: world space for an own object, body space for a member.
    Vec3 pos{0};
    Quat rot{1, 0, 0, 0};
    Vec3 scale{1};
    int layer = 0;
    int64_t addedFrame = -1;
    // The transform stamp read when the full sync last checked this pose; until the first
    // check the pose is checked whether or not its transform moved.
    uint32_t syncedStamp = 0;
    bool stampRead = false;

    bool member() const { return child >= 0; }
    bool placed() const { return object != nullptr || child >= 0; }
};

}  // namespace engine::detail
