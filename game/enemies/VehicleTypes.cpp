/*
 * Hands this group of enemy behaviour classes to the engine's class registry in one call. A class
 * added to the group needs both its header and its own registerClass line here, since nothing in
 * this function finds types by itself.
 */
#include "engine/core/ClassInfo.h"
#include "game/enemies/AlertScript.h"
#include "game/enemies/DestructionVehicle.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/EnemyTypes.h"
#include "game/enemies/GernadeAI.h"
#include "game/enemies/HeliAI.h"
#include "game/enemies/HeliWeaponsController.h"
#include "game/enemies/TankWeaponController.h"
#include "game/enemies/VxFixedGunnerWeaponController.h"

void registerVehicleTypes() {
    engine::registerClass<DestructionVehicle>();
    engine::registerClass<TankWeaponController>();
    engine::registerClass<HeliAI>();
    engine::registerClass<HeliWeaponsController>();
    engine::registerClass<VxFixedGunnerWeaponController>();
    engine::registerClass<GernadeAI>();
    engine::registerClass<AlertScript>();
    engine::registerClass<EnemiesController>();
}
