/*
 * Reads the mission file into plain records. readMissions walks the numbered missions, stage fills
 * one record for each entry of "Stages", and readEnemies and model fill in its enemies. Keys read
 * with at() are required and throw when missing; those read with value() fall back to a default.
 * The records own their data, so nothing refers to the parsed JSON afterwards.
 */
#include "MissionData.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace gen {

namespace {

using nlohmann::json;

EnemyModel model(const json& m) {
    // The fallbacks repeat the defaults of EnemyModel, so change both together. Only the id is
    // required.
    EnemyModel e;
    e.id = m.at("id").get<std::string>();
    e.damage = m.value("damage", 1.f);
    e.health = m.value("health", 100);
    e.speed = m.value("speed", 1.f);
    e.attackTime = m.value("attackTime", 2.f);
    e.hitFactor = m.value("hitFactor", 1.f);
    e.fireRate = m.value("fireRate", 2.f);
    e.delayTime = m.value("delayTime", 8.f);
    return e;
}

int biggestWave(const json& kind) {
    // Starts from the opening count and keeps the largest: an initialCount of 4 with waves of 3
    // and 6 gives 6. Without waves it is the initial count, or 1 if that is missing too.
    int n = kind.value("initialCount", 1);
    for (const json& w : kind.value("enemiesInWave", json::array()))
        n = std::max(n, w.value("count", 1));
    return n;
}

void readEnemies(const json& meta, StageRecord& s) {
    const json& soldiers = meta.at("soldierEnemies");
    s.soldiers = soldiers.at("enemiesCount").get<int>();
    s.perWave = biggestWave(soldiers);
    for (const json& m : soldiers.at("wavesMeta")) s.soldierModels.push_back(model(m));
    // Tanks and helicopters are optional, and their counts stay 0 when the block is absent. A
    // block that is present needs at least one "wavesMeta" entry, and only the first is used as
    // the model.
    if (auto t = meta.find("tankEnemies"); t != meta.end()) {
        s.tanks = t->at("enemiesCount").get<int>();
        s.tank = model(t->at("wavesMeta").at(0));
    }
    if (auto h = meta.find("heliEnemies"); h != meta.end()) {
        s.helis = h->at("enemiesCount").get<int>();
        s.heli = model(h->at("wavesMeta").at(0));
    }
}

StageRecord stage(const json& j, int mission, int number) {
    StageRecord s;
    s.mission = mission;
    s.stage = number;
    s.briefing = j.at("stageBriefings").get<std::string>();
    // The key "stage" holds the mode; the stage's number is its place in the array, passed in as
    // `number`.
    s.mode = j.value("stage", 0);
    s.time = j.at("stageTime").get<float>();
    s.saveMeTime = j.value("saveMeTime", 5.f);
    s.saveMeCost = j.value("saveMeCost", 2);
    const json& bonus = j.at("Bonus");
    s.cash = bonus.at("cash").get<int>();
    s.gold = bonus.at("gold").get<int>();
    s.xp = bonus.at("xp").get<int>();
    for (const json& f : j.value("LevelFailedStrings", json::array())) {
        s.failedTexts.push_back(f.at("failedText").get<std::string>());
    }
    for (const json& t : j.at("Tasks")) {
        s.objectives.push_back({t.at("type").get<int>(), t.at("objectives").get<std::string>(),
                                t.at("count").get<int>()});
    }
    readEnemies(j.at("levelOrganiserMeta"), s);
    return s;
}

}  // namespace

std::vector<MissionRecord> readMissions(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    json root = json::parse(in);
    std::vector<MissionRecord> missions;
    // Numbering must have no gap: with Mission1, Mission2 and Mission4, reading stops after the
    // second.
    for (int m = 1; root.contains("Mission" + std::to_string(m)); ++m) {
        const json& mj = root.at("Mission" + std::to_string(m));
        MissionRecord record;
        record.number = m;
        record.briefing = mj.at("MissionBriefings").get<std::string>();
        record.bonusPoints = mj.value("MissionBonusPoints", 0);
        int n = 1;
        for (const json& sj : mj.at("Stages")) record.stages.push_back(stage(sj, m, n++));
        missions.push_back(std::move(record));
    }
    if (missions.empty()) throw std::runtime_error(file.string() + " holds no mission");
    return missions;
}

}  // namespace gen
