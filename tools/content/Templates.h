#pragma once
// The object templates the stage spawns: enemies under "EnemyModels/" and the pooled bullets,
// hit effects and decals under "Pools/".
#include <string>
#include <utility>
#include <vector>

#include "Json.h"
#include "MissionData.h"

namespace gen {

// Resource path (without ".json") and the template, for every model the missions use.
std::vector<std::pair<std::string, Object>> enemyTemplates(
    const std::vector<MissionRecord>& missions);
std::vector<std::pair<std::string, Object>> poolTemplates();
// The missile's blast and the thrown grenade, under "Weapons/".
std::vector<std::pair<std::string, Object>> projectileTemplates();
// The scene helicopter of a location, at scene path `path`: it flies in along the waypoint path
// `approach` and then hovers among the `hover` points, facing the player, until shot down.
Object sceneHelicopter(const std::string& path, const std::string& approach,
                       const std::vector<std::string>& hover);
// "Animators/EnemySoldier": the soldiers' animator controller.
Object soldierAnimator(bool grenadier);
// The soldiers' walk and run clips (resource path, clip), shared by both animators.
std::vector<std::pair<std::string, Object>> soldierClips();
// "Effects/CoinsEffect": the coins a dying enemy leaves.
Object coinsEffect();

}  // namespace gen
