#include "game/weapons/EnemyHits.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#if __has_include("game/enemies/PartDetector.h")
#include "game/enemies/PartDetector.h"
#define HAVE_PART_DETECTOR 1
#endif
#if __has_include("game/enemies/CommonEnemyBehaviour.h")
#include "game/enemies/CommonEnemyBehaviour.h"
#define HAVE_ENEMY_BASE 1
#endif
#if __has_include("game/weapons/ObstacleExplosion.h")
#include "game/weapons/ObstacleExplosion.h"
#define HAVE_OBSTACLE 1
#endif

bool EnemyHits::isHitZone(engine::GameObject* go) {
    if (!go) return false;
#ifdef HAVE_PART_DETECTOR
    return go->getComponent<PartDetector>() != nullptr;
#else
    return go->getComponent("PartDetector") != nullptr;
#endif
}

bool EnemyHits::isEnemy(engine::GameObject* root) {
    if (!root) return false;
#ifdef HAVE_ENEMY_BASE
    return root->getComponent<CommonEnemyBehaviour>() != nullptr;
#else
    return root->getComponent("CommonEnemyBehaviour") != nullptr;
#endif
}

bool EnemyHits::hitZoneDamage(engine::GameObject* go, float damage) {
    if (!go) return false;
#ifdef HAVE_PART_DETECTOR
    PartDetector* zone = go->getComponent<PartDetector>();
    if (!zone) return false;
    zone->ApplyDamage(damage);
    return true;
#else
    engine::Component* zone = go->getComponent("PartDetector");
    if (!zone) return false;
    zone->sendMessage("ApplyDamage", damage);
    return true;
#endif
}

bool EnemyHits::enemyDamage(engine::GameObject* root, float damage, const std::string& part,
                            float delayDestroyRef, bool useForce) {
    if (!root) return false;
#ifdef HAVE_ENEMY_BASE
    CommonEnemyBehaviour* enemy = root->getComponent<CommonEnemyBehaviour>();
    if (!enemy) return false;
    enemy->ApplyDamage(damage, part, delayDestroyRef, useForce);
    return true;
#else
    (void)part, (void)delayDestroyRef, (void)useForce;
    engine::Component* enemy = root->getComponent("CommonEnemyBehaviour");
    if (!enemy) return false;
    // Only the amount travels by name; the part, delay and force need the enemy base itself.
    enemy->sendMessage("ApplyDamage", damage);
    return true;
#endif
}

bool EnemyHits::obstacleDamage(engine::GameObject* go, float damage) {
    if (!go) return false;
#ifdef HAVE_OBSTACLE
    ObstacleExplosion* obstacle = go->getComponent<ObstacleExplosion>();
    if (!obstacle) return false;
    obstacle->setDamage(damage);
    return true;
#else
    engine::Component* obstacle = go->getComponent("ObstacleExplosion");
    if (!obstacle) return false;
    obstacle->sendMessage("setDamage", damage);
    return true;
#endif
}
