/*
 * Plain wave data for special enemies, with its fields registered by name.
 */
#pragma once
#include <vector>

#include "engine/core/FieldIO.h"
#include "engine/core/RefField.h"
#include "game/data/EnemyMeta.h"

// Data only; no stage logic reads it.
struct SpecialEnemyMeta {
    std::vector<engine::Ref<EnemyMeta>> specialRunTimeMeta;
    std::vector<int> waveGenerationCount;
    std::vector<int> enemiesInWaveArray;
    // Starts at 1, not 0.
    int currentWave = 1;

    static void fields(engine::RecordInfo<SpecialEnemyMeta>& r) {
        // The names are strings of their own, so renaming a member leaves the registered name as
        // it was.
        r.field("specialRunTimeMeta", &SpecialEnemyMeta::specialRunTimeMeta)
            .field("waveGenerationCount", &SpecialEnemyMeta::waveGenerationCount)
            .field("enemiesInWaveArray", &SpecialEnemyMeta::enemiesInWaveArray)
            .field("currentWave", &SpecialEnemyMeta::currentWave);
    }
};
