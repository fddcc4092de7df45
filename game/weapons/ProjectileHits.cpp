/*
 * Shared helpers for bullets and blasts: who owns a struck collider, which colliders lie in a
 * sphere, how a body is pushed and how a pooled object is returned. The lookups answer null or
 * false for a null object, so callers can test just the result. Ownership is decided by EnemyHits,
 * which keeps direct hits and blasts agreeing on what an enemy is.
 */
#include "game/weapons/ProjectileHits.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/GameController.h"
#include "game/enemies/AnimalController.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/enemies/CurrentPlayer.h"
#include "game/player/PlayerHealth.h"
#include "game/stage/ObjectPool.h"
#include "game/stage/SoundController.h"
#include "game/weapons/EnemyHits.h"

engine::GameObject* ProjectileHits::rootOf(engine::GameObject* go) {
    return EnemyHits::ownerOf(go);
}

CommonEnemyBehaviour* ProjectileHits::enemyAtRoot(engine::GameObject* go) {
    engine::GameObject* root = rootOf(go);
    return root ? root->getComponent<CommonEnemyBehaviour>() : nullptr;
}

// Animals stand under their stage's organiser, not at a scene root: the struck collider's own
// animal is the nearest one up its parents.
AnimalController* ProjectileHits::animalAtRoot(engine::GameObject* go) {
    return go ? go->getComponentInParent<AnimalController>() : nullptr;
}

PlayerHealth* ProjectileHits::playerHealth(engine::GameObject* go) {
    return go ? go->getComponentInParent<PlayerHealth>() : nullptr;
}

// Compares the object itself: a child of the current player does not match.
bool ProjectileHits::isCurrentPlayer(engine::GameObject* go) {
    return go && go == CurrentPlayer::object();
}

// Returns references instead of raw pointers because the blasts wait between colliders, and one
// found at the start may be gone when its turn comes.
std::vector<engine::Ref<engine::Collider>> ProjectileHits::collidersAround(engine::Vec3 centre,
                                                                           float radius) {
    std::vector<engine::Ref<engine::Collider>> out;
    for (engine::Collider* c : engine::Physics::overlapSphere(centre, radius)) out.emplace_back(c);
    return out;
}

// The force goes to the body the collider is attached to; static scenery without one is left
// alone. An enemy body with several colliders is pushed once for each call.
void ProjectileHits::push(engine::Collider* collider, float force, engine::Vec3 centre,
                          float radius, float upwards) {
    if (!collider) return;
    if (engine::Rigidbody* body = collider->attachedRigidbody()) {
        body->addExplosionForce(force, centre, radius, upwards);
    }
}

void ProjectileHits::playBlastSound() {
    if (SoundController* sounds = GameController::Instance()->soundController.get()) {
        sounds->PlayBlastSound();
    }
}

// The pool gets the object first; if it is still switched on afterwards, or there is no pool, it
// is hidden here. Either way it is off when the call returns, which resendToPool relies on.
void ProjectileHits::giveBack(engine::GameObject* go) {
    if (!go) return;
    if (ObjectPool* pool = ObjectPool::instance()) pool->PoolObject(go);
    if (go->activeSelf()) go->setActive(false);
}
