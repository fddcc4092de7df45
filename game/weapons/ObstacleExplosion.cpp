/*
 * Counts damage down to zero and then runs the end of the object once: effect and sound first,
 * then either plain removal or a blast that sweeps the colliders around it. The sweep is a
 * coroutine on the object, so its meshes are hidden at once while the object itself stays until
 * the last collider has been handled.
 */
#include "game/weapons/ObstacleExplosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/weapons/ProjectileHits.h"

void ObstacleExplosion::bind(engine::ClassInfo<ObstacleExplosion>& c) {
    c.field("health", &ObstacleExplosion::health)
        .field("ExplosionRadius", &ObstacleExplosion::ExplosionRadius)
        .field("destroyed", &ObstacleExplosion::destroyed)
        .field("Explosive", &ObstacleExplosion::Explosive)
        .field("particleEffect", &ObstacleExplosion::particleEffect)
        .method("setDamage", &ObstacleExplosion::setDamage)
        .method("ShowEffect", &ObstacleExplosion::ShowEffect);
}

void ObstacleExplosion::setDamage(float val) {
    if (destroyed) return;
    health -= val;
    // Exactly zero counts as gone: from 100, a hit of 50 leaves it standing and a second one sets
    // it off.
    if (health > 0) return;
    // Set before anything else happens, so further hits during the blast cannot start a second
    // one.
    destroyed = true;
    ShowEffect();
    if (Explosive) {
        startCoroutine(explosion(), "explosion");
    } else {
        engine::destroy(gameObject(), 0.1f);
    }
}

void ObstacleExplosion::ShowEffect() {
    // Without an effect template there is no blast sound either.
    if (!particleEffect) return;
    engine::Transform* t = gameObject()->transform();
    engine::GameObject* fx = engine::instantiate(particleEffect, t->position(), t->rotation());
    ProjectileHits::playBlastSound();
    if (fx) engine::destroy(fx, 3);
}

engine::Routine ObstacleExplosion::explosion() {
    // The drum and every part drawn on it go at once, not the drum alone.
    for (auto* mesh : gameObject()->getComponentsInChildren<engine::MeshRenderer>())
        mesh->setEnabled(false);
    const engine::Vec3 centre = gameObject()->transform()->position();
    for (auto& ref : ProjectileHits::collidersAround(centre, ExplosionRadius)) {
        engine::Collider* c = ref.get();
        // The colliders are held by reference because the waits in this loop leave time for some
        // to disappear.
        if (!c) continue;
        engine::GameObject* root = ProjectileHits::rootOf(c->gameObject());
        if (root->compareTag("Enemy")) {
            if (auto* enemy = root->getComponent<CommonEnemyBehaviour>()) {
                enemy->ApplyDamage(200, "normal", 0.03f, true);
            }
            // Follows each enemy collider, so three of them stretch the sweep by 0.45 s. Other
            // colliders are pushed without a pause.
            co_await engine::seconds(0.15f);
        }
        ProjectileHits::push(ref.get(), 200, centre, ExplosionRadius, 3);
    }
    engine::destroy(gameObject(), 0.1f);
}

void ObstacleExplosion::killEnemy(engine::GameObject* enemy) {
    startCoroutine(killAfterDelay(engine::Ref<engine::GameObject>(enemy)), "killEnemy");
}

// Takes a reference rather than a pointer, as the enemy may be removed during the 0.1 s; then
// nothing is done.
engine::Routine ObstacleExplosion::killAfterDelay(engine::Ref<engine::GameObject> enemy) {
    co_await engine::seconds(0.1f);
    engine::Log::info("coming in routine");
    if (!enemy) co_return;
    if (auto* base = enemy->getComponent<CommonEnemyBehaviour>()) {
        base->ApplyDamage(200, "normal", 0.3f, true);
    }
}
