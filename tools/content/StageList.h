#pragma once
#include <vector>

#include "Json.h"
#include "MissionData.h"

namespace gen {

Object stageListTemplate(const std::vector<MissionSpec>& missions);

}  // namespace gen
