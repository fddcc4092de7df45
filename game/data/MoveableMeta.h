/*
 * Bundles SpecialEnemyMeta records with two wave lists and a wave number, and describes all four
 * members to the engine through fields().
 */
#pragma once
#include <vector>

#include "engine/core/FieldIO.h"
#include "game/data/SpecialEnemyMeta.h"

// Data only; no stage logic reads it.
struct MoveableMeta {
    std::vector<SpecialEnemyMeta> specialEnemyMeta;
    std::vector<int> waveGenerationCount;
    std::vector<int> enemiesInWaveArray;
    int currentWave = 1;

    // A new member needs a line here too, or the record description will not contain it.
    static void fields(engine::RecordInfo<MoveableMeta>& r) {
        r.field("specialEnemyMeta", &MoveableMeta::specialEnemyMeta)
            .field("waveGenerationCount", &MoveableMeta::waveGenerationCount)
            .field("enemiesInWaveArray", &MoveableMeta::enemiesInWaveArray)
            .field("currentWave", &MoveableMeta::currentWave);
    }
};
