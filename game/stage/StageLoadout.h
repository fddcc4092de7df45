#pragma once
#include <vector>

#include "game/data/GunItem.h"

// What the stage asks of the weapon selector on the current player controller: the stage's
// fixed loadout, or every gun the player has unlocked.
class StageLoadout {
public:
    virtual ~StageLoadout() = default;

    virtual void SetDefaultGuns(const std::vector<GunItem>& gunItems) = 0;
    virtual void setUnlockedGuns() = 0;
};
