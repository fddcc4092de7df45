/*
 * Switches the rigid bodies below the character's topmost transform between being held and
 * falling: awake makes them kinematic without gravity, and EnableRagdoll reverses both settings.
 * The search starts at the root, so the component may sit on any object of that hierarchy.
 */
#include "game/enemies/VxRagdollController.h"

#include "engine/core/GameObject.h"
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
    engine::Transform* root = transform()->root();
    for (auto* body : root->gameObject()->getComponentsInChildren<engine::Rigidbody>(true)) {
        body->setIsKinematic(false);
        body->setUseGravity(true);
    }
}
