#pragma once
#include <string>

#include "game/checks/ContentReport.h"

namespace engine {
class GameObject;
}

// The soldier's weapon slots: each catalogue gun's view model carries the weapon built for that
// gun (not only the reference rifle) with what it shoots, throws or places.
class WeaponSlotCheck {
public:
    WeaponSlotCheck() = delete;

    // The weapon class the slot of catalogue gun `gunId` must carry ("" past the table).
    static std::string classFor(int gunId);
    static void check(const engine::GameObject* slot, int gunId, const std::string& where,
                      ContentReport& r);
};
