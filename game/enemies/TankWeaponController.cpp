/*
 * Fires a vehicle's launchers through one helper, fireLauncher, which the four named actions call
 * with a fixed damage: 0.6 from machineFire and tankRocket, 8 from LaunchWeapon and LaunchWeaponn.
 * Only the first two record their entry in CurrentWeapon.
 */
#include "game/enemies/TankWeaponController.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "game/player/WeaponLauncher.h"

void TankWeaponController::bind(engine::ClassInfo<TankWeaponController>& c) {
    c.field("WeaponLists", &TankWeaponController::WeaponLists)
        .field("CurrentWeapon", &TankWeaponController::CurrentWeapon)
        .method("machineFire", &TankWeaponController::machineFire)
        .method("tankRocket", &TankWeaponController::tankRocket)
        .method("LaunchWeapon", &TankWeaponController::LaunchWeapon)
        .method("LaunchWeaponn", &TankWeaponController::LaunchWeaponn);
}

void TankWeaponController::fireLauncher(
    const std::vector<engine::Ref<engine::GameObject>>& launchers, int index, float damage) {
    // The bounds are tested before the entry is read; an object without a WeaponLauncher fires
    // nothing either.
    if (index < 0 || index >= static_cast<int>(launchers.size()) || !launchers[index]) return;
    if (auto* launcher = launchers[index]->getComponent<WeaponLauncher>()) launcher->Shoot(damage);
}

void TankWeaponController::machineFire() {
    // Set even if the list has no such entry.
    CurrentWeapon = 0;
    fireLauncher(WeaponLists, CurrentWeapon, 0.6f);
}

void TankWeaponController::tankRocket() {
    CurrentWeapon = 1;
    fireLauncher(WeaponLists, CurrentWeapon, 0.6f);
}

void TankWeaponController::LaunchWeapon(int index) {
    fireLauncher(WeaponLists, index, 8);
}

void TankWeaponController::LaunchWeaponn() {
    fireLauncher(WeaponLists, 1, 8);
}
