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

// Scene name and scene, from the templates the generator wrote (by resource path), the
// player's view models (one per catalogue gun, in catalogue order) and props copied out of the
// shipped scenes (shown in the order given, in a row).
std::vector<std::pair<std::string, Object>> showcaseScenes(const Templates& templates,
                                                           const std::vector<Object>& viewModels,
                                                           const std::vector<Object>& props);

}  // namespace gen
