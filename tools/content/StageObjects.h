#pragma once
// The pieces of the gameplay scene, one builder per kind of object.
#include <string>
#include <vector>

#include "Environment.h"
#include "MissionData.h"
#include "StagePlan.h"

namespace gen {

Object waypointPath(const std::string& name, const std::vector<V3>& points);
Object stagePaths(const std::vector<Environment>& environments);

// A spawn slot: an EnemyMeta with the model's numbers, on a path of the zone.
Object spawnSlot(const std::string& name, const V3& at, const EnemyModel& model,
                 const std::string& pathRef, bool vehicle);

// One stage's organiser object (inactive) with its slots, intro and cut-scene objects.
Object stageOrganiser(const StagePlan& plan, const Environment& env, const std::string& path);

Object sceneControllerObject();
Object dummyManagerObject();
Object eventHubObject();
Object soundControllerObject();
Object objectPoolObject();

}  // namespace gen
