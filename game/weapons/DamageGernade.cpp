/*
 * Runs a grenade from launch to blast: a long fuse starts with the object, the first contact with
 * something other than a particle or the player adds a short one, and whichever ends first calls
 * Active. Active shows the effect and starts the sweep, which hurts living enemies one after
 * another and then removes the grenade. isCollided lets one contact per use count, and exploded_
 * allows a single sweep.
 */
#include "game/weapons/DamageGernade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/weapons/ProjectileHits.h"

void DamageGernade::bind(engine::ClassInfo<DamageGernade>& c) {
    c.inherits<DamageBase>()
        .field("Explosive", &DamageGernade::Explosive)
        .field("ExplosionRadius", &DamageGernade::ExplosionRadius)
        .field("ExplosionForce", &DamageGernade::ExplosionForce)
        .field("isCollided", &DamageGernade::isCollided)
        .field("bulletType", &DamageGernade::bulletType)
        .method("Active", &DamageGernade::Active);
}

void DamageGernade::onEnable() {
    isCollided = false;
}

void DamageGernade::start() {
    invoke("Active", 7);  // the fuse
    ignoreOwner();
}

void DamageGernade::onCollisionEnter(const engine::Collision& collision) {
    if (isCollided || !collision.collider) return;
    engine::GameObject* other = collision.collider->gameObject();
    if (other->compareTag("Particle") || other->compareTag("Player")) return;
    isCollided = true;
    // The 7 s fuse keeps running beside this one. A contact at 2 s brings the blast at 3 s, while
    // after one at 6.5 s the fuse still goes first, at 7 s.
    invoke("Active", 1);
    engine::Log::info("collider " + other->tag());
    engine::Log::info("colli " + other->name());
}

void DamageGernade::Active() {
    spawnEffect();
    if (!Explosive || exploded_) return;
    exploded_ = true;
    startCoroutine(explosion(), "explosion");
}

engine::Routine DamageGernade::explosion() {
    // Drops a call still waiting; it would show the effect a second time, because Active spawns it
    // before testing exploded_.
    cancelInvoke("Active");
    if (auto* mesh = gameObject()->getComponentInChildren<engine::MeshRenderer>()) {
        // The body usually sits on a child; on the grenade itself removing its object would end
        // the sweep, so only its look goes.
        if (mesh->gameObject() == gameObject()) {
            mesh->setEnabled(false);
        } else {
            engine::destroy(mesh->gameObject());
        }
    }
    const engine::Vec3 centre = gameObject()->transform()->position();
    for (auto& ref : ProjectileHits::collidersAround(centre, ExplosionRadius)) {
        engine::Collider* c = ref.get();
        if (!c) continue;
        engine::GameObject* root = ProjectileHits::rootOf(c->gameObject());
        if (!root->compareTag("Enemy")) continue;
        auto* enemy = root->getComponent<CommonEnemyBehaviour>();
        // The dead are passed over without the wait below, so further colliders of an enemy killed
        // earlier in the sweep don't delay the rest.
        if (!enemy || enemy->isDead) continue;
        enemy->ApplyDamage(200, "normal", 0.4f, false);
        // Only a body it already has: one added to a hit zone would tear the zone off its enemy.
        if (auto* body = c->attachedRigidbody())
            body->addExplosionForce(ExplosionForce, centre, 10, 2);
        co_await engine::seconds(0.035f);
    }
    engine::destroy(gameObject(), 0.1f);
}
