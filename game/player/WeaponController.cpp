/*
 * Routes fire requests to the launcher in a slot of WeaponLists. The slot overload stores its
 * choice in CurrentWeapon and then calls the plain overload, which fires whatever that field
 * names. Ammunition and rate of fire are checked inside the launcher's Shoot, so a request made
 * too early simply does nothing.
 */
#include "game/player/WeaponController.h"

#include "engine/core/RefField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/player/WeaponLauncher.h"

void WeaponController::bind(engine::ClassInfo<WeaponController>& c) {
    // LaunchWeapon is overloaded, so typed pointers are needed to pick each version for binding.
    void (WeaponController::*launchSlot)(int) = &WeaponController::LaunchWeapon;
    void (WeaponController::*launchCurrent)() = &WeaponController::LaunchWeapon;
    c.field("WeaponLists", &WeaponController::WeaponLists)
        .field("CurrentWeapon", &WeaponController::CurrentWeapon)
        .field("doubleMachine", &WeaponController::doubleMachine)
        .field("initialMissileCount", &WeaponController::initialMissileCount)
        .field("targetPoint", &WeaponController::targetPoint)
        .method("LaunchWeapon", launchCurrent)
        .method("LaunchWeapon", launchSlot)
        .method("LaunchWeaponn", &WeaponController::LaunchWeaponn)
        .method("AirStrikeWeapon", &WeaponController::AirStrikeWeapon);
}

WeaponLauncher* WeaponController::launcherAt(int slot) const {
    if (slot < 0 || slot >= int(WeaponLists.size())) return nullptr;
    engine::GameObject* go = WeaponLists[size_t(slot)].get();
    return go ? go->getComponent<WeaponLauncher>() : nullptr;
}

void WeaponController::LaunchWeapon() {
    // A damage of 0 makes the launcher leave the projectile's own damage unchanged.
    if (WeaponLauncher* launcher = launcherAt(CurrentWeapon)) launcher->Shoot(0);
}

void WeaponController::LaunchWeapon(int index) {
    if (index == 1 && doubleMachine) {
        // A doubled gun draws its slot anew for each request, so the two barrels share the fire.
        CurrentWeapon = engine::Random::range(1, 3);
    } else {
        CurrentWeapon = index;
    }
    LaunchWeapon();
}

bool WeaponController::canLaunch(int index) const {
    auto ready = [this](int slot) {
        WeaponLauncher* l = launcherAt(slot);
        return l && l->canShoot();
    };
    // Nothing is drawn here; one ready gun is enough for a yes.
    if (index == 1 && doubleMachine) return ready(1) || ready(2);
    return ready(index);
}

void WeaponController::LaunchWeaponn() {
    // Fires slot 1 without changing CurrentWeapon.
    if (WeaponLauncher* launcher = launcherAt(1)) launcher->Shoot(0);
}

void WeaponController::update() {
    if (!keyboardFire) return;
    // The key counts for as long as it is held, and Shoot's own timing spaces the shots.
    if (engine::Input::getKey(engine::KeyCode::F)) {
        CurrentWeapon = 0;
        LaunchWeapon();
    }
    if (engine::Input::getKey(engine::KeyCode::G)) {
        CurrentWeapon = 1;
        LaunchWeapon();
        CurrentWeapon = 2;
        LaunchWeapon();
    }
}
