/*
 * Runs the trooper's frame on top of the RoamingEnemy steps: report a hit, die if out of
 * hitpoints, then either stand and face a visible player or wander. lateUpdate turns the
 * animation's displacement into agent velocity.
 */
#include "game/enemies/TrooperNPC.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

void TrooperNPC::bind(engine::ClassInfo<TrooperNPC>& c) {
    c.inherits<RoamingEnemy>()
        .field("lefthandtarget", &TrooperNPC::lefthandtarget)
        .field("lookweight", &TrooperNPC::lookweight);
}

void TrooperNPC::start() {
    RoamingEnemy::start();
    if (animator) lastAnimatorPos_ = animator->gameObject()->transform()->localPosition();
}

void TrooperNPC::update() {
    updateHitFlag();
    if (dieIfDone(2000)) return;
    if (player) {
        const engine::Vec3 direction = toPlayer();
        engine::RaycastHit hit;
        // The cheap cone and distance test can spare the raycast; the ray must then meet the
        // player first, so a wall in between leads to dowander.
        if (inSight(direction) &&
            engine::Physics::raycast(gameObject()->transform()->position(), direction, hit,
                                     viewdistance, mask) &&
            hit.gameObject && hit.gameObject->compareTag("Player")) {
            if (agent) {
                // dowander lifts the stop when sight is lost.
                agent->setIsStopped(true);
                agent->updateRotation = false;
            }
            lookweight = 1;
            turnToward(hit.point - gameObject()->transform()->position(), 3);
            return;
        }
    }
    dowander();
    if (animator && agent) animator->setFloat("speed", agent->speed);
}

void TrooperNPC::lateUpdate() {
    applyRootMotion();
}

// The animator's own movement of its object drives the agent; the pose goes back so only the
// agent moves the body.
void TrooperNPC::applyRootMotion() {
    if (!animator || !agent) return;
    engine::Transform* t = animator->gameObject()->transform();
    // On a shared object the reset below would undo the agent's own movement.
    if (t == gameObject()->transform()) return;
    const engine::Vec3 moved = t->localPosition() - lastAnimatorPos_;
    const float dt = engine::Time::deltaTime();
    if (moved == engine::Vec3(0) || dt <= 0) return;
    // Displacement per frame becomes speed: 0.05 in 0.02 s gives 2.5 units per second.
    agent->setVelocity(gameObject()->transform()->transformDirection(moved) / dt);
    t->setLocalPosition(lastAnimatorPos_);
}
