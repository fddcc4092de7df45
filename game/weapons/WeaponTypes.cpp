/*
 * Runs the six registration groups in turn, base types first.
 */
#include "game/weapons/WeaponTypes.h"

void registerWeaponTypes() {
    registerWeaponBaseTypes();
    registerProjectileTypes();
    registerGunsATypes();
    registerGunsBTypes();
    registerGunsCTypes();
    registerGunsDTypes();
}
