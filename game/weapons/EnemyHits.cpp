/*
 * Finds the component that can take a hit and passes the damage on, reporting through the result
 * whether there was one. A firer can therefore try one kind of target after another and stop at
 * the first true. Nothing is stored between calls, and a null object counts as no target.
 */
#include "game/weapons/EnemyHits.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/enemies/PartDetector.h"
#include "game/weapons/DamageManager.h"
#include "game/weapons/ObstacleExplosion.h"

bool EnemyHits::isHitZone(engine::GameObject* go) {
    return go && go->getComponent<PartDetector>() != nullptr;
}

// For a hit on an arm under Group/Enemy/Arm this gives Enemy, where the plain root would be Group.
// Null comes back only for a null `go`; scenery yields its root, so the result still needs
// isEnemy.
engine::GameObject* EnemyHits::ownerOf(engine::GameObject* go) {
    if (!go) return nullptr;
    for (engine::Transform* t = go->transform(); t; t = t->parent()) {
        if (t->gameObject()->getComponent<CommonEnemyBehaviour>()) return t->gameObject();
    }
    return go->transform()->root()->gameObject();
}

bool EnemyHits::isEnemy(engine::GameObject* root) {
    return root && root->getComponent<CommonEnemyBehaviour>() != nullptr;
}

bool EnemyHits::hitZoneDamage(engine::GameObject* go, float damage) {
    PartDetector* zone = go ? go->getComponent<PartDetector>() : nullptr;
    if (!zone) return false;
    zone->ApplyDamage(damage);
    return true;
}

// Looks on `root` itself and does not climb, so pass what ownerOf returned rather than the struck
// part.
bool EnemyHits::enemyDamage(engine::GameObject* root, float damage, const std::string& part,
                            float delayDestroyRef, bool useForce) {
    CommonEnemyBehaviour* enemy = root ? root->getComponent<CommonEnemyBehaviour>() : nullptr;
    if (!enemy) return false;
    enemy->ApplyDamage(damage, part, delayDestroyRef, useForce);
    return true;
}

// By name: the stage's target class stays out of the weapons.
bool EnemyHits::specialTargetDamage(engine::GameObject* go, float damage) {
    if (!go || !go->getComponent("SpecialTaskObject")) return false;
    return go->sendMessage("ApplyDamage", damage);
}

bool EnemyHits::plainTargetDamage(engine::GameObject* go, float damage) {
    DamageManager* target = go ? go->getComponent<DamageManager>() : nullptr;
    if (!target) return false;
    target->ApplyDamage(damage);
    return true;
}

// True means the scenery was found, not that it lost health: setDamage ignores hits once it is
// destroyed.
bool EnemyHits::obstacleDamage(engine::GameObject* go, float damage) {
    ObstacleExplosion* obstacle = go ? go->getComponent<ObstacleExplosion>() : nullptr;
    if (!obstacle) return false;
    obstacle->setDamage(damage);
    return true;
}
