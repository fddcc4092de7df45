/*
 * Holds one wave's named list of spawn slots and lists both members for the engine's field reader.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldIO.h"
#include "engine/core/RefField.h"
#include "game/data/EnemyMeta.h"

// The spawn slots one wave draws its enemies from.
struct EnemyLevelMetaPerWave {
    std::string name = "wave";
    std::vector<engine::Ref<EnemyMeta>> wavesMeta;

    // The quoted names are the keys used in the data, so renaming one orphans existing values.
    static void fields(engine::RecordInfo<EnemyLevelMetaPerWave>& r) {
        r.field("name", &EnemyLevelMetaPerWave::name)
            .field("wavesMeta", &EnemyLevelMetaPerWave::wavesMeta);
    }
};
