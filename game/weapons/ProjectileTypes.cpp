/*
 * Registers the damage, bullet and hit-effect classes with the engine, including
 * ObstacleExplosion. ExplosionSweep and ProjectileHits have no place in the list: their
 * constructors are deleted and they offer only static functions, so there is never an instance for
 * the engine to create.
 */
#include "engine/core/ClassInfo.h"
#include "game/weapons/Bullet_FPsTps.h"
#include "game/weapons/Bullet_TpsFps.h"
#include "game/weapons/Damage.h"
#include "game/weapons/DamageGernade.h"
#include "game/weapons/DamageManager.h"
#include "game/weapons/Damage_Tps.h"
#include "game/weapons/HitEffectPooling.h"
#include "game/weapons/HitParticlePooling.h"
#include "game/weapons/ObstacleExplosion.h"
#include "game/weapons/WeaponTypes.h"
#include "game/weapons/explosionForce.h"

void registerProjectileTypes() {
    engine::registerClass<Damage>();
    engine::registerClass<Damage_Tps>();
    engine::registerClass<DamageGernade>();
    engine::registerClass<DamageManager>();
    engine::registerClass<ObstacleExplosion>();
    engine::registerClass<explosionForce>();
    engine::registerClass<Bullet_FPsTps>();
    engine::registerClass<Bullet_TpsFps>();
    engine::registerClass<HitEffectPooling>();
    engine::registerClass<HitParticlePooling>();
}
