#include "game/enemies/HeliWeaponsController.h"

#include "engine/core/RefField.h"
#include "game/enemies/TankWeaponController.h"

void HeliWeaponsController::bind(engine::ClassInfo<HeliWeaponsController>& c) {
    c.field("WeaponLists", &HeliWeaponsController::WeaponLists)
        .field("CurrentWeapon", &HeliWeaponsController::CurrentWeapon)
        .field("helisound", &HeliWeaponsController::helisound)
        .method("helimachineFiring", &HeliWeaponsController::helimachineFiring);
}

void HeliWeaponsController::helimachineFiring() {
    TankWeaponController::fireLauncher(WeaponLists, 0, 0);
}
