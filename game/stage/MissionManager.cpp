/*
 * Resolves a mission and stage pair in two steps: the mission is looked up here, and the stage
 * number goes unchecked to that mission's levelAt(), which tests its own range.
 */
#include "game/stage/MissionManager.h"

#include "engine/core/RefField.h"
#include "game/stage/LevelOrganiser.h"
#include "game/stage/MissionOrganiser.h"

void MissionManager::bind(engine::ClassInfo<MissionManager>& c) {
    c.field("missionOrganisersArray", &MissionManager::missionOrganisersArray);
}

LevelOrganiser* MissionManager::organiserFor(int mission, int stage) const {
    if (mission < 1 || mission > int(missionOrganisersArray.size())) return nullptr;
    MissionOrganiser* organiser = missionOrganisersArray[size_t(mission - 1)].get();
    return organiser ? organiser->levelAt(stage) : nullptr;
}
