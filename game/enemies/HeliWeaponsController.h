#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

// The launchers of the hovering scene helicopter.
class HeliWeaponsController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> WeaponLists;
    int CurrentWeapon = 0;
    engine::AudioClipRef helisound;

    static void bind(engine::ClassInfo<HeliWeaponsController>& c);

    // Launcher 0, with its projectiles' own damage.
    void helimachineFiring();
};
