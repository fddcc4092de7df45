/*
 * Declares the builder that turns mission records into the stage-list template.
 */
#pragma once
#include <vector>

#include "Json.h"
#include "MissionData.h"

namespace gen {

Object stageListTemplate(const std::vector<MissionRecord>& missions);

}  // namespace gen
