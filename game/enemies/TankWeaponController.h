#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

// The launchers of an enemy vehicle: entry 0 the machine gun, entry 1 the rocket.
class TankWeaponController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> WeaponLists;
    int CurrentWeapon = 0;

    static void bind(engine::ClassInfo<TankWeaponController>& c);

    void machineFire();
    void tankRocket();
    void LaunchWeapon(int index);
    void LaunchWeaponn();

    // One shot of launcher `index`; nothing for an index out of range or an unset entry.
    static void fireLauncher(const std::vector<engine::Ref<engine::GameObject>>& launchers,
                             int index, float damage);
};
