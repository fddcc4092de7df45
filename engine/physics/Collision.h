#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

// A contact as one side sees it, handed to onCollisionEnter / Stay / Exit. Pointers are for the
// call. An exit carries no contact points.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // its object
    Transform* transform = nullptr;    // its transform
    Rigidbody* rigidbody = nullptr;    // its body, if any
    std::vector<ContactPoint> contacts;
    // Velocity of the other side minus this side at the first contact point, before the step.
    Vec3 relativeVelocity{0};
    // Total impulse the solver applied to this side for the pair this step.
    Vec3 impulse{0};

    int contactCount() const { return int(contacts.size()); }
    const ContactPoint& getContact(int i) const { return contacts.at(size_t(i)); }
};

}  // namespace engine
