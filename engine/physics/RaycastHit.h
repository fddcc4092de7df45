#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

// What a ray or sweep struck. The pointers are for the moment of the call: keep a Ref to hold on.
struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;    // the body the collider belongs to, if any
    Transform* transform = nullptr;    // the collider's own transform
    GameObject* gameObject = nullptr;  // the collider's own object
};

}  // namespace engine
