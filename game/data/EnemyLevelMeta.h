#pragma once
#include <vector>

#include "engine/core/FieldIO.h"
#include "engine/core/RefField.h"
#include "game/data/EnemyLevelMetaPerWave.h"
#include "game/data/EnemyMeta.h"
#include "game/data/MoveableMeta.h"

// One enemy kind in one location: how many must die, the spawn slots and the wave table.
struct EnemyLevelMeta {
    int enemiesCount = 0;
    std::vector<engine::Ref<EnemyMeta>> initialMeta;  // filled when the location starts
    std::vector<engine::Ref<EnemyMeta>> wavesMeta;    // one slot per wave enemy, each used once
    std::vector<EnemyLevelMetaPerWave> perWaveMeta;
    MoveableMeta moveableMeta;               // not read
    std::vector<int> waveGenerationAtCount;  // wave w comes when the kill count reaches [w]
    std::vector<int> enemiesCountInWave;
    // Run time.
    int generatedCount = 0;
    std::vector<bool> positionFillIndex;  // one per wavesMeta slot, true once used
    int currentWave = 0;

    void InitFillIndex();

    static void fields(engine::RecordInfo<EnemyLevelMeta>& r) {
        r.field("enemiesCount", &EnemyLevelMeta::enemiesCount)
            .field("initialMeta", &EnemyLevelMeta::initialMeta)
            .field("wavesMeta", &EnemyLevelMeta::wavesMeta)
            .field("perWaveMeta", &EnemyLevelMeta::perWaveMeta)
            .field("moveableMeta", &EnemyLevelMeta::moveableMeta)
            .field("waveGenerationAtCount", &EnemyLevelMeta::waveGenerationAtCount)
            .field("enemiesCountInWave", &EnemyLevelMeta::enemiesCountInWave)
            .field("generatedCount", &EnemyLevelMeta::generatedCount)
            .field("currentWave", &EnemyLevelMeta::currentWave);
    }
};
