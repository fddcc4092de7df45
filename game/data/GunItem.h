#pragma once
#include "engine/core/FieldIO.h"

// One gun of a stage's fixed loadout.
struct GunItem {
    int gunId = 0;
    int clipSize = 10;    // bullets per clip
    int totalAmmos = 10;  // total bullets

    static void fields(engine::RecordInfo<GunItem>& r) {
        r.field("gunId", &GunItem::gunId)
            .field("clipSize", &GunItem::clipSize)
            .field("totalAmmos", &GunItem::totalAmmos);
    }
};
