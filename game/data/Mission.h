/*
 * Holds a mission as plain public values that the map constructor fills in; a default-built
 * mission, or one built from a null map, keeps the zeros and empty members set here.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/Stage.h"

class VxMap;

// One mission of the mission file with its stages in file order.
class Mission {
public:
    std::string missionBriefings;
    int missionBonusPoints = 0;
    int isTimeDependent = 0;
    int totalEnemies = 0;
    int missionMode = 0;
    float fpsY = 0;
    float timeForWaveGeneration = 0;
    float timeDecreasingFactor = 0;
    engine::Vec3 playerPos{0};
    std::vector<std::shared_ptr<Stage>> stages;

    Mission() = default;
    explicit Mission(const std::shared_ptr<VxMap>& mission);

private:
    void readStages(const VxMap& mission);
};
