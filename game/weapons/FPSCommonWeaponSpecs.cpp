/*
 * Publishes the shared weapon numbers to the engine's class info, pairing a text name with each
 * member. The name is a separate string, so renaming a member leaves the published name unchanged
 * until the string is edited too.
 */
#include "game/weapons/FPSCommonWeaponSpecs.h"

void FPSCommonWeaponSpecs::bind(engine::ClassInfo<FPSCommonWeaponSpecs>& c) {
    c.field("aimFOV", &FPSCommonWeaponSpecs::aimFOV)
        .field("normalFOV", &FPSCommonWeaponSpecs::normalFOV)
        .field("weaponnormalFOV", &FPSCommonWeaponSpecs::weaponnormalFOV)
        .field("weaponaimFOV", &FPSCommonWeaponSpecs::weaponaimFOV)
        .field("speed", &FPSCommonWeaponSpecs::speed)
        .field("damage", &FPSCommonWeaponSpecs::damage)
        .field("range", &FPSCommonWeaponSpecs::range)
        .field("ammo", &FPSCommonWeaponSpecs::ammo)
        .field("currentammo", &FPSCommonWeaponSpecs::currentammo)
        .field("clipSize", &FPSCommonWeaponSpecs::clipSize)
        .field("fireAnimSpeed", &FPSCommonWeaponSpecs::fireAnimSpeed);
}
