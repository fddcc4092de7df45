#pragma once
#include "engine/core/Math.h"

namespace engine {

class CharacterController;
class Collider;
class Rigidbody;
class Transform;
class GameObject;

// A surface the character controller ran into during move(). Pointers are for the call.
struct ControllerHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;    // the struck collider's body, if any
    GameObject* gameObject = nullptr;  // the struck collider's object
    Transform* transform = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 moveDirection{0};  // normalised direction of the whole move
    float moveLength = 0;   // how far the controller had travelled in this move at the hit
};

}  // namespace engine
