#pragma once
#include <optional>

#include "game/weapons/WeaponData.h"

// The old fixed weapon table, kept for reference; the game's weapons take their numbers from
// the scene and the gun store instead.
class Weapons {
public:
    enum class wSlotsType {
        Melee = 0,
        Shotguns = 1,
        Assault_Rifle = 2,
        Sniper_Rifle = 3,
        Gernade = 4
    };

    // Nothing for a pair outside the table.
    static std::optional<WeaponData> GetDataByID_Fast(int id, wSlotsType slotType);
    static void setGunSpecs() {}
};
