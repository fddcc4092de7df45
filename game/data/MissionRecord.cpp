/*
 * Looks up stages, returning pointers into levels that reallocation invalidates.
 */
#include "game/data/MissionRecord.h"

LevelFromInspector* MissionsFromInspector::GetLevelFromInspector(int lvlId) {
    if (lvlId < 1 || lvlId > int(levels.size())) return nullptr;
    return &levels[size_t(lvlId - 1)];
}
