/*
 * Places a copy of a template and pushes nearby rigid bodies away from a point.
 */
#include "game/hud/PropBreak.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectBuilder.h"

void PropBreak::spawn(const engine::TemplateRef& t, const engine::Vec3& position,
                      const engine::Quat& rotation) {
    if (t) engine::instantiate(t, position, rotation);
}

void PropBreak::push(const engine::Vec3& centre, float radius, float power) {
    // The search and the force share one centre and radius; colliders without a rigid body are
    // passed over.
    for (engine::Collider* c : engine::Physics::overlapSphere(centre, radius)) {
        if (engine::Rigidbody* body = c->attachedRigidbody()) {
            body->addExplosionForce(power, centre, radius, 3);
        }
    }
}
