/*
 * Turns a 1-based stage number into a list entry: stage 1 reads index 0, stage 0 gives null.
 */
#include "game/stage/MissionOrganiser.h"

#include "engine/core/RefField.h"
#include "game/stage/LevelOrganiser.h"

void MissionOrganiser::bind(engine::ClassInfo<MissionOrganiser>& c) {
    c.field("levelsArray", &MissionOrganiser::levelsArray);
}

LevelOrganiser* MissionOrganiser::levelAt(int stage) const {
    if (stage < 1 || stage > int(levelsArray.size())) return nullptr;
    return levelsArray[size_t(stage - 1)].get();
}
