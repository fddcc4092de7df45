#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;

// One point of a contact, seen from the collider that receives the callback: the normal points
// from the other collider towards this one.
struct ContactPoint {
    Vec3 point{0};
    Vec3 normal{0};
    float separation = 0;  // negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace engine
