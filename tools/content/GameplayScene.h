#pragma once
#include <vector>

#include "Environment.h"
#include "MissionData.h"
#include "Player.h"

namespace gen {

// "GamePlayNewFPS": the stage controller and the stage's managers, the player's controllers,
// the shared paths and start points of every environment's zones, and one level organiser per
// stage under the mission manager.
Object gameplayScene(const std::vector<Environment>& environments,
                     const std::vector<MissionRecord>& missions,
                     const std::vector<CatalogueGun>& guns);

// Where the shared places of an environment's zone sit in the gameplay scene.
std::string zonePath(const std::string& environment, int zone);

}  // namespace gen
