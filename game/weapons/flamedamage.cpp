#include "game/weapons/flamedamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/weapons/EnemyHits.h"

namespace {
constexpr float kPerHit = 5;
}

void flamedamage::onParticleCollision(engine::GameObject* other) {
    if (!other) return;
    engine::Ref<engine::GameObject> struck(other);
    other->sendMessageUpwards("Damage", kPerHit);
    // As with the saw's zone: wave enemies take damage only through their damage entry.
    if (!struck) return;
    engine::GameObject* root = EnemyHits::ownerOf(other);
    if (EnemyHits::isEnemy(root)) EnemyHits::enemyDamage(root, kPerHit, "normal", 0.3f, false);
}
