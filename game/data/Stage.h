#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/LevelOrganiserMeta.h"
#include "game/data/Task.h"

class VxMap;

// One stage of a mission as the mission file describes it.
class Stage {
public:
    std::string stageBriefings;
    int totalEnemies = 0;
    int stageMode = 0;
    float fpsY = 0;
    float rotationX = 0;
    float stageTime = 0;
    float saveMeTime = 0;
    float timeForWaveGeneration = 0;
    float timeDecreasingFactor = 0;
    engine::Vec3 playerPos{0};
    int bonus = 0;
    int bonusCoins = 0;
    int buyPrice = 0;
    int saveMeCost = 0;
    std::vector<std::string> levelFailedStrings;
    // Gold, cash and xp in that order, each only when the file has it (no gaps).
    std::vector<int> bonusList;
    std::vector<Task> tasks;
    std::shared_ptr<LevelOrganiserMeta> levelOrganiserMeta;

    Stage() = default;
    explicit Stage(const std::shared_ptr<VxMap>& stage);

private:
    void readNumbers(const VxMap& stage);
    void readFailedStrings(const VxMap& stage);
    void readBonus(const VxMap& stage);
    void readTasks(const VxMap& stage);
};
