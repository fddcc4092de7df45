/*
 * Chooses between wandering, chasing and attacking each frame and reports the choice to the
 * animator through the attack flag. update deals no damage itself; that happens when Attack is
 * called.
 */
#include "game/enemies/creeper.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"

void creeper::bind(engine::ClassInfo<creeper>& c) {
    c.inherits<RoamingEnemy>().method("Attack", &creeper::Attack);
}

void creeper::update() {
    if (animator && agent && walkspeed != 0) {
        // Speed goes out as a share of walkspeed: 1.5 at a walkspeed of 3 gives 0.5.
        animator->setFloat("speed", glm::length(agent->velocity()) / walkspeed);
    }
    updateHitFlag();
    if (dieIfDone(120)) return;
    bool attacking = false;
    if (player) {
        const engine::Vec3 direction = toPlayer();
        if (inSight(direction)) {
            if (glm::length(direction) <= attackdistance) {
                if (agent) agent->setIsStopped(true);
                attacking = true;
            } else {
                if (agent) {
                    agent->speed = runspeed;
                    // Undoes the stop of an earlier attack frame, or the agent would stand still
                    // when the player backs away.
                    agent->setIsStopped(false);
                    agent->setDestination(player->transform()->position());
                }
                turnToward(direction, 3);
            }
        } else {
            dowander();
        }
    } else {
        dowander();
    }
    if (animator) animator->setBool("attack", attacking);
}

void creeper::Attack() {
    if (player) player->sendMessageUpwards("Damage", 50.f);
}
