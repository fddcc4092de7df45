#include "game/enemies/VxRagdollController.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/PartDetector.h"

void VxRagdollController::bind(engine::ClassInfo<VxRagdollController>& c) {
    c.method("EnableRagdoll", &VxRagdollController::EnableRagdoll);
}

void VxRagdollController::awake() {
    engine::Transform* root = transform()->root();
    for (auto* body : root->gameObject()->getComponentsInChildren<engine::Rigidbody>(true)) {
        if (body->gameObject()->getComponent<PartDetector>()) continue;
        body->setIsKinematic(true);
        body->setUseGravity(false);
    }
}

void VxRagdollController::EnableRagdoll() {
    engine::GameObject* root = transform()->root()->gameObject();
    std::vector<engine::Collider*> parts;
    for (auto* body : root->getComponentsInChildren<engine::Rigidbody>(true)) {
        // A part's body and collider may be off while it is animated: the body costs a frame
        // step, the collider would stop rounds.
        body->setEnabled(true);
        body->setIsKinematic(false);
        body->setUseGravity(true);
        for (auto* c : body->gameObject()->getComponents<engine::Collider>()) {
            c->setEnabled(true);
            parts.push_back(c);
        }
    }
    // The parts lie inside the root's hit box and against each other: they would be thrown
    // apart instead of falling.
    std::vector<engine::Collider*> solids = parts;
    for (auto* c : root->getComponents<engine::Collider>()) solids.push_back(c);
    for (auto* part : parts) {
        for (auto* solid : solids) {
            if (part != solid) engine::Physics::ignoreCollision(part, solid);
        }
    }
}
