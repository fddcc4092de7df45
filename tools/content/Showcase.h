#pragma once
// Scenes that stand the game's models side by side for the screenshots (scripts/screens): the
// soldiers held in each animator state's telling pose, the vehicles, the effects. Nothing in
// them plays; the menu never loads them.
#include <string>
#include <utility>
#include <vector>

#include "Json.h"

namespace gen {

using Templates = std::vector<std::pair<std::string, Object>>;

// Scene name and scene, from the templates the generator wrote (by resource path) and the
// player's view models (one per catalogue gun, in catalogue order).
std::vector<std::pair<std::string, Object>> showcaseScenes(const Templates& templates,
                                                           const std::vector<Object>& viewModels);

}  // namespace gen
