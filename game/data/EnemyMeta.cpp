/*
 * Binds the slot's fields to their names in scene data and copies one slot into another.
 * enemyTransform is not bound: awake takes it from the slot's own object, while a copied record
 * gets it from its source.
 */
#include "game/data/EnemyMeta.h"

#include "engine/core/RefField.h"

void EnemyMeta::bind(engine::ClassInfo<EnemyMeta>& c) {
    c.field("path", &EnemyMeta::path)
        .field("speed", &EnemyMeta::speed)
        .field("enemyPrefab", &EnemyMeta::enemyPrefab)
        .field("stopPoint", &EnemyMeta::stopPoint)
        .field("attackTime", &EnemyMeta::attackTime)
        .field("damageToPlayer", &EnemyMeta::damageToPlayer)
        .field("modelId", &EnemyMeta::modelId)
        .field("health", &EnemyMeta::health)
        .field("bulletBurst", &EnemyMeta::bulletBurst)
        .field("damage", &EnemyMeta::damage)
        .field("hitFactor", &EnemyMeta::hitFactor)
        .field("fireRate", &EnemyMeta::fireRate)
        .field("delayTime", &EnemyMeta::delayTime);
}

void EnemyMeta::awake() {
    enemyTransform = transform();
}

// Lists the fields by hand, so a new one must be added here as well as in bind. The source should
// have been through awake first, since that is where its enemyTransform is set.
void EnemyMeta::CopyCOnstructor(const EnemyMeta& meta) {
    path = meta.path;
    enemyTransform = meta.enemyTransform;
    speed = meta.speed;
    enemyPrefab = meta.enemyPrefab;
    stopPoint = meta.stopPoint;
    attackTime = meta.attackTime;
    damageToPlayer = meta.damageToPlayer;
    modelId = meta.modelId;
    health = meta.health;
    bulletBurst = meta.bulletBurst;
    damage = meta.damage;
    hitFactor = meta.hitFactor;
    fireRate = meta.fireRate;
    delayTime = meta.delayTime;
}
