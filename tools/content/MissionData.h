#pragma once
// What the stage content takes from the mission file, so the scenes and the file agree on
// every stage's enemies, clock, texts, objectives and rewards.
#include <filesystem>
#include <string>
#include <vector>

namespace gen {

struct EnemyModel {
    std::string id;  // "model_type_behaviour"
    float damage = 1;
    int health = 100;
    float speed = 1, attackTime = 2, hitFactor = 1, fireRate = 2, delayTime = 8;
};

struct Objective {
    int type = 0;  // 0 finish, 1 health, 2 head shots, 3 seconds left
    std::string text;
    int count = 0;
};

struct StageRecord {
    int mission = 1, stage = 1;
    std::string briefing;
    int mode = 0;
    float time = 300, saveMeTime = 5;
    int saveMeCost = 2;
    int cash = 0, gold = 0, xp = 0;
    std::vector<std::string> failedTexts;
    std::vector<Objective> objectives;
    int soldiers = 0, perWave = 1;
    std::vector<EnemyModel> soldierModels;
    int tanks = 0, helis = 0;
    EnemyModel tank, heli;
};

struct MissionRecord {
    int number = 1;
    std::string briefing;
    int bonusPoints = 0;
    std::vector<StageRecord> stages;
};

// Reads "Mission1", "Mission2", ... until one is missing; throws std::runtime_error on a file
// that is not the mission file's shape.
std::vector<MissionRecord> readMissions(const std::filesystem::path& file);

}  // namespace gen
