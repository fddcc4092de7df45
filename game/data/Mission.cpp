/*
 * Builds one mission from its map in the mission file. Scalars are copied through two key tables,
 * the player position through MissionFields, and each entry of "Stages" becomes a Stage. A missing
 * key leaves the member at its initialiser in the class, while an error thrown by a reader ends
 * construction.
 */
#include "game/data/Mission.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/data/MissionFields.h"
#include "game/data/VxMap.h"

using namespace MissionFields;

Mission::Mission(const std::shared_ptr<VxMap>& mission) {
    if (!mission) {
        engine::Log::info("Mission :: constructor : Mission map is null");
        return;
    }
    const VxMap& m = *mission;
    if (m.ContainsProperty("MissionBriefings")) missionBriefings = text(m, "MissionBriefings");
    const std::pair<const char*, std::pair<int Mission::*, int>> ints[] = {
        {"MissionBonusPoints", {&Mission::missionBonusPoints, 0}},
        {"isTimeDependent", {&Mission::isTimeDependent, 0}},
        {"totalEnemies", {&Mission::totalEnemies, 0}},
        {"missionMode", {&Mission::missionMode, 0}},
    };
    for (const auto& [key, field] : ints) {
        if (m.ContainsProperty(key)) this->*field.first = m.GetIntValueForKey(key, field.second);
    }
    // The second value stands in for null, not for a missing key: "fpsY": null gives 3, while no
    // "fpsY" at all leaves 0.
    const std::pair<const char*, std::pair<float Mission::*, float>> floats[] = {
        {"fpsY", {&Mission::fpsY, 3}},
        {"timeForWaveGeneration", {&Mission::timeForWaveGeneration, 60}},
        {"timeDecreasingFactor", {&Mission::timeDecreasingFactor, 10}},
    };
    for (const auto& [key, field] : floats) {
        if (m.ContainsProperty(key)) this->*field.first = number(m, key, field.second);
    }
    MissionFields::playerPos(m, playerPos);
    if (m.ContainsProperty("Stages")) readStages(m);
}

void Mission::readStages(const VxMap& m) {
    auto elements = array(m, "Stages");
    for (std::size_t i = 0; i < elements.size(); ++i) {
        std::string where = indexed("Stages", i);
        // A null element still becomes a Stage, built from a null map, so later stages keep their
        // positions. recordElement runs outside inside() because its error already names this
        // element.
        auto element = recordElement(elements[i], where);
        inside(where, [&] { stages.push_back(std::make_shared<Stage>(element)); });
    }
}
