#include "game/weapons/pushbodies.h"

#include "engine/physics/ControllerHit.h"
#include "engine/physics/Rigidbody.h"

void pushbodies::onControllerColliderHit(const engine::ControllerHit& hit) {
    engine::Rigidbody* body = hit.rigidbody;
    if (!body || body->isKinematic()) return;
    // Not what the soldier stands on or falls onto.
    if (hit.moveDirection.y < -0.3f) return;
    body->setVelocity(engine::Vec3{hit.moveDirection.x, 0, hit.moveDirection.z} * pushPower);
}
