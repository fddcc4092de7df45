/*
 * Turns one parsed stage map into a Stage. The constructor reads single values first, then the
 * lists and the organiser data, each only when its key is there. The list readers walk an array
 * and label each element with its key and index, so a problem in a nested value can be placed. The
 * lists are appended to, so they hold the file's order.
 */
#include "game/data/Stage.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/data/MissionFields.h"
#include "game/data/VxMap.h"

using namespace MissionFields;

Stage::Stage(const std::shared_ptr<VxMap>& stage) {
    // A null map leaves every member at its initial value, the same as a default-made Stage.
    if (!stage) {
        engine::Log::info("stage :: constructor : Mission map is null");
        return;
    }
    const VxMap& m = *stage;
    if (m.ContainsProperty("PlayerMeta")) {
        auto player = object(m, "PlayerMeta");
        // The index is only logged; nothing of PlayerMeta is kept in the stage.
        engine::Log::info(" a iss " + std::to_string(player->GetIntValueForKey("index", 1)));
    }
    if (m.ContainsProperty("stageBriefings")) stageBriefings = text(m, "stageBriefings");
    readNumbers(m);
    if (m.ContainsProperty("LevelFailedStrings")) readFailedStrings(m);
    if (m.ContainsProperty("Bonus")) readBonus(m);
    if (m.ContainsProperty("Tasks")) readTasks(m);
    if (m.ContainsProperty("levelOrganiserMeta")) {
        auto details = m["levelOrganiserMeta"];
        // Built within the key's own context, as the parts of a list are; without the key the
        // pointer stays null.
        levelOrganiserMeta = inside("levelOrganiserMeta",
                                    [&] { return std::make_shared<LevelOrganiserMeta>(details); });
    }
}

void Stage::readNumbers(const VxMap& m) {
    if (m.ContainsProperty("totalEnemies")) totalEnemies = m.GetIntValueForKey("totalEnemies", 0);
    if (m.ContainsProperty("stage")) stageMode = m.GetIntValueForKey("stage", 0);
    // Each row pairs a key with the member it fills and a fallback. The fallback is handed to the
    // reader only when the key is present; an absent key leaves the member at its initial 0. A
    // file without "stageTime" therefore gives 0, not 60.
    const std::pair<const char*, std::pair<float Stage::*, float>> floats[] = {
        {"fpsY", {&Stage::fpsY, 3}},
        {"rotationX", {&Stage::rotationX, 0}},
        {"stageTime", {&Stage::stageTime, 60}},
        {"saveMeTime", {&Stage::saveMeTime, 5}},
        {"timeForWaveGeneration", {&Stage::timeForWaveGeneration, 60}},
        {"timeDecreasingFactor", {&Stage::timeDecreasingFactor, 10}},
    };
    for (const auto& [key, field] : floats) {
        if (m.ContainsProperty(key)) this->*field.first = number(m, key, field.second);
    }
    MissionFields::playerPos(m, playerPos);
    const std::pair<const char*, std::pair<int Stage::*, int>> ints[] = {
        {"bonus", {&Stage::bonus, 100}},
        {"bonusCoins", {&Stage::bonusCoins, 1}},
        {"buyPrice", {&Stage::buyPrice, 10}},
        {"saveMeCost", {&Stage::saveMeCost, 2}},
    };
    for (const auto& [key, field] : ints) {
        if (m.ContainsProperty(key)) this->*field.first = m.GetIntValueForKey(key, field.second);
    }
}

void Stage::readFailedStrings(const VxMap& m) {
    auto elements = array(m, "LevelFailedStrings");
    engine::Log::info("vx ::  levelFailedString " + std::to_string(elements.size()));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        std::string where = indexed("LevelFailedStrings", i);
        auto element = objectElement(elements[i], where);
        // Entries without the text are skipped, so the list can be shorter than the array and its
        // indexes need not match the file's.
        if (!element->ContainsProperty("failedText")) continue;
        levelFailedStrings.push_back(inside(where, [&] { return text(*element, "failedText"); }));
    }
}

void Stage::readBonus(const VxMap& m) {
    auto rewards = object(m, "Bonus");
    engine::Log::info("vx :: bonus exist");
    // The order of this list fixes the order of bonusList. A file with gold 50 and xp 20 but no
    // cash gives 50, 20, so a position alone does not tell which reward it is.
    for (const char* key : {"gold", "cash", "xp"}) {
        if (rewards->ContainsProperty(key)) bonusList.push_back(rewards->GetIntValueForKey(key, 0));
    }
}

void Stage::readTasks(const VxMap& m) {
    auto elements = array(m, "Tasks");
    for (std::size_t i = 0; i < elements.size(); ++i) {
        std::string where = indexed("Tasks", i);
        auto element = recordElement(elements[i], where);
        // The task is built in place; if its constructor throws, the list keeps the tasks read
        // before it.
        inside(where, [&] { tasks.emplace_back(element); });
    }
}
