/*
 * Spreads one blast over several frames: the colliders are collected once at the start, then
 * handled one by one with a pause after each enemy hit. Objects can vanish during a pause or
 * inside a damage call, so the held references are tested again before they are used.
 */
#include "game/weapons/ExplosionSweep.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/weapons/ObstacleExplosion.h"
#include "game/weapons/ProjectileHits.h"

engine::Routine ExplosionSweep::run(engine::Ref<engine::GameObject> source, Settings s) {
    if (!source) co_return;
    auto colliders = ProjectileHits::collidersAround(source->transform()->position(), s.radius);
    for (auto& ref : colliders) {
        engine::Collider* c = ref.get();
        if (!c || !source) continue;
        engine::GameObject* root = ProjectileHits::rootOf(c->gameObject());
        if (root->compareTag("Enemy")) {
            auto* enemy = root->getComponent<CommonEnemyBehaviour>();
            if (!enemy) continue;
            // Three colliders under one enemy root mean three calls, 600 damage in all, each
            // followed by its own enemyWait (0.09 s together at the default).
            enemy->ApplyDamage(200, "normal", s.reportDelay, true);
            // The damage may have removed the collider or the explosive.
            if (ref && source) {
                ProjectileHits::push(ref.get(), 200, source->transform()->position(), s.radius, 3);
            }
            co_await engine::seconds(s.enemyWait);
        } else if (c->gameObject()->compareTag("ExplosiveObstacles")) {
            if (auto* obstacle = c->gameObject()->getComponent<ObstacleExplosion>()) {
                obstacle->setDamage(800);
            }
        }
    }
    co_await engine::nextFrame();
}
