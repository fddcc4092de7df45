#pragma once
#include <functional>

#include "engine/core/Routine.h"
#include "game/weapons/BulletType.h"
#include "game/weapons/DamageBase.h"

namespace engine {
struct Collision;
}

// The damage of an instantiated projectile (slug, rocket, grenade, enemy shell): decides at its
// first contact what was hit and hands the damage over, then activates; explosive ones hurt
// every enemy within the radius. Made and destroyed per shot.
class Damage : public DamageBase {
public:
    bool Explosive = false;
    float ExplosionRadius = 1;
    float ExplosionForce = 1000;  // the sweep pushes with 200
    bool HitedActive = true;      // false: the fuse (TimeActive) activates it
    float TimeActive = 0;
    float timetemp = 0;
    bool isEnemyBullet = false;
    bool isRocket = false;
    bool damageFromBullet = false;
    int DamageForVxCharacter = 20;
    BulletType bulletType = BulletType::None;

    static void bind(engine::ClassInfo<Damage>& c);
    void update() override;

    // What a direct hit of a round of `type` takes off an enemy's body: the kinds that follow a
    // catalogue gun take `gunDamage(id)` (negative when the catalogue has none, and then their
    // own `own`), the heavy kinds a fixed 100, `None` 5; the rest hurt only by a blast (0).
    static float enemyHit(BulletType type, int own, const std::function<int(int)>& gunDamage);

    // Once per projectile: effect, then the explosion sequence or removal.
    void Active();
    void goOff() override { Active(); }
    // Hands this projectile's damage to a plain target on the struck object.
    void NormalDamage(const engine::Collision& collision);

    void onCollisionEnter(const engine::Collision& collision) override;

protected:
    void start() override;

private:
    static int catalogueDamage(BulletType type, const std::function<int(int)>& gunDamage);
    void applyGunUpgrades();
    void hitEnemyOrAnimal(engine::GameObject* other);
    void hitAnimalZone(engine::GameObject* other);
    void hitEnemyZone(engine::GameObject* other);
    void hitPlayer(engine::GameObject* other);
    engine::Routine explosion();

    bool activated_ = false;
    bool contacted_ = false;
};
