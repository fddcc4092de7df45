/*
 * Registers four weapon classes with the engine, one call each, as the first step of
 * registerWeaponTypes.
 */
#include "engine/core/ClassInfo.h"
#include "game/weapons/FPSCommonWeaponSpecs.h"
#include "game/weapons/WeaponTypes.h"
#include "game/weapons/genericShooter.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

void registerWeaponBaseTypes() {
    engine::registerClass<FPSCommonWeaponSpecs>();
    engine::registerClass<genericShooter>();
    engine::registerClass<weaponselector>();
    engine::registerClass<raycastfire>();
}
