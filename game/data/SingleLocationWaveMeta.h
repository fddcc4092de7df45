#pragma once
#include <string>

#include "engine/core/FieldIO.h"
#include "game/data/EnemyLevelMeta.h"
#include "game/data/PlayerLevelMeta.h"

// One location of a stage: its four enemy kinds, the player's places and paths, and its
// special targets and prize animals.
struct SingleLocationWaveMeta {
    std::string locName = "Loc";
    int totalCount = 0;  // set by GetTotalEnemiesCountInThisLocation
    EnemyLevelMeta soldierEnemiesMeta;
    EnemyLevelMeta tankParams;
    EnemyLevelMeta HeliParams;
    EnemyLevelMeta HumveeParams;
    PlayerLevelMeta playerLevelMeta;
    int locationClearedAction = 0;  // non-zero: clearing it plays the location cut-scene
    int generatedCount = 0;         // set by GetGeneratedEnemiesCountInThisLocation
    bool isLocationCleared = false;
    int objectiveTaskCount = 0;  // special targets to destroy here
    int animalTaskCount = 0;     // prize animals (species 3) to hunt down here

    int GetTotalEnemiesCountInThisLocation();
    int GetGeneratedEnemiesCountInThisLocation();
    void InitFillIndexes();
    void MarkLocationAsCleared() { isLocationCleared = true; }

    static void fields(engine::RecordInfo<SingleLocationWaveMeta>& r) {
        r.field("locName", &SingleLocationWaveMeta::locName)
            .field("totalCount", &SingleLocationWaveMeta::totalCount)
            .field("soldierEnemiesMeta", &SingleLocationWaveMeta::soldierEnemiesMeta)
            .field("tankParams", &SingleLocationWaveMeta::tankParams)
            .field("HeliParams", &SingleLocationWaveMeta::HeliParams)
            .field("HumveeParams", &SingleLocationWaveMeta::HumveeParams)
            .field("playerLevelMeta", &SingleLocationWaveMeta::playerLevelMeta)
            .field("locationClearedAction", &SingleLocationWaveMeta::locationClearedAction)
            .field("generatedCount", &SingleLocationWaveMeta::generatedCount)
            .field("isLocationCleared", &SingleLocationWaveMeta::isLocationCleared)
            .field("objectiveTaskCount", &SingleLocationWaveMeta::objectiveTaskCount)
            .field("animalTaskCount", &SingleLocationWaveMeta::animalTaskCount);
    }
};
