#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
}

namespace engine::detail {

struct ColliderProxy;

// The world's record of one rigid body while it is in the world.
struct BodyProxy {
    Rigidbody* rb = nullptr;
    bool kinematic = false;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;  // none for no collider or a lone centred one
    std::unique_ptr<btEmptyShape> empty;
    std::vector<ColliderProxy*> members;  // compound children, in child order
    std::vector<ColliderProxy*> riders;   // triggers and meshes following the body's transform
    // Transform pose last synced to Bullet or written back from it.
    Vec3 pos{0};
    Quat rot{1, 0, 0, 0};
    int64_t addedFrame = -1;
    // As a collider's: the transform stamp of the last full sync or write-back of this pose.
    uint32_t syncedStamp = 0;
    bool stampRead = false;
    // Requests gathered between steps.
    bool hasTargetPos = false, hasTargetRot = false;
    Vec3 targetPos{0};
    Quat targetRot{1, 0, 0, 0};
    Vec3 force{0}, torque{0}, acceleration{0}, angularAcceleration{0};
    // Velocities at the start of the last step, for contact reports.
    Vec3 stepVelocity{0}, stepAngularVelocity{0};
};

}  // namespace engine::detail
