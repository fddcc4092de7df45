#pragma once
#include <vector>

#include "engine/core/FieldIO.h"
#include "game/data/SingleLocationWaveMeta.h"

// The wave tables of one stage: its locations in play order.
struct LocationWavesMeta {
    int totalLevelEnemies = 0;  // enemies to kill in the whole stage
    int totalLocations = 0;
    std::vector<SingleLocationWaveMeta> locationsMeta;  // location 1 first
    int currentLocationId = 1;                          // 1-based; the level organiser advances it

    // Entry currentLocationId; null (with a log line) outside the list.
    SingleLocationWaveMeta* getCurrentLocationMeta();

    static void fields(engine::RecordInfo<LocationWavesMeta>& r) {
        r.field("totalLevelEnemies", &LocationWavesMeta::totalLevelEnemies)
            .field("totalLocations", &LocationWavesMeta::totalLocations)
            .field("locationsMeta", &LocationWavesMeta::locationsMeta)
            .field("currentLocationId", &LocationWavesMeta::currentLocationId);
    }
};
