/*
 * Exposes by name the settings a launcher shares with its projectiles; WeaponLauncher's bind()
 * takes them over through inherits<WeaponBase>().
 */
#include "game/player/WeaponBase.h"

#include "engine/core/RefField.h"

void WeaponBase::bind(engine::ClassInfo<WeaponBase>& c) {
    c.field("Owner", &WeaponBase::Owner)
        .field("Target", &WeaponBase::Target)
        .field("TargetTag", &WeaponBase::TargetTag)
        .field("RigidbodyProjectile", &WeaponBase::RigidbodyProjectile)
        .field("TorqueSpeedAxis", &WeaponBase::TorqueSpeedAxis)
        .field("TorqueObject", &WeaponBase::TorqueObject);
}
