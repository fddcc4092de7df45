#pragma once
#include <vector>

#include "engine/core/FieldIO.h"
#include "game/data/GunItem.h"

// A stage's fixed loadout, held by its level organiser; empty means the player's own guns.
struct Guns {
    std::vector<int> defaultGunsIds{0, 1};  // carried by the data, not read
    std::vector<GunItem> gunItems;

    static void fields(engine::RecordInfo<Guns>& r) {
        r.field("defaultGunsIds", &Guns::defaultGunsIds).field("gunItems", &Guns::gunItems);
    }
};
