#pragma once
#include "engine/core/Routine.h"
#include "game/weapons/BulletType.h"
#include "game/weapons/DamageBase.h"

namespace engine {
struct Collision;
}

// The damage of a pooled launcher bullet: one contact per use, impact marks from the pools,
// then back to its pool (at the latest 4 s after it was shown). The launcher sets Owner and
// Damage before it shows the bullet.
class Damage_Tps : public DamageBase {
public:
    // Seconds a shown bullet flies before it goes back to its pool.
    static constexpr float kPoolAfter = 4;

    bool Explosive = false;
    float ExplosionRadius = 1;
    float ExplosionForce = 1000;
    bool HitedActive = true;
    float TimeActive = 0;
    float timetemp = 0;
    bool isEnemyBullet = false;
    int DamageForVxCharacter = 20;
    BulletType bulletType = BulletType::None;
    bool isCollided = false;
    bool isDecalsNeeded = true;
    bool isPooling = true;  // back to the pool instead of destroyed

    static void bind(engine::ClassInfo<Damage_Tps>& c);

    // What a direct hit of a player's bullet of `type` carrying `damage` takes off an enemy's
    // body: `damage` for the gun kinds, 5 for `None`, nothing for the rest (their blast hurts).
    static float enemyHit(BulletType type, float damage);

    void Active();
    void setLaunchDamage(float damage) override { Damage = damage; }
    // Back to the pool, reset (velocity, spin, trail, contact flag, at the origin); a
    // non-pooling bullet is destroyed.
    void resendToPool();
    // The impact mark of a contact from "EnemyHitEffect_Pool" or "MetalDecalPool".
    void ApplyEffect(const engine::Collision& collision);
    void NormalDamage(const engine::Collision& collision);

    void onCollisionEnter(const engine::Collision& collision) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void impactMarks(const engine::Collision& collision);
    void playerBulletHit(engine::GameObject* other);
    void enemyBulletHit(engine::GameObject* other);
    engine::Routine explosion();
};
