/*
 * Fills the wave data of one enemy kind from a parsed map. Each key is tested before it is read,
 * so a missing key leaves the header's default, and a null map leaves all of them. Lists of enemy
 * records go through models(), lists of numbers through counts().
 */
#include "game/data/LevelEnemiesMeta.h"

#include "engine/core/Log.h"
#include "game/data/MissionFields.h"
#include "game/data/VxMap.h"

using namespace MissionFields;

LevelEnemiesMeta::LevelEnemiesMeta(const std::shared_ptr<VxMap>& meta) {
    if (!meta) {
        engine::Log::info("Mission :: LevelEnemiesMeta :: constructor : meta map is null");
        return;
    }
    const VxMap& m = *meta;
    // The fallback of 1 is passed only when the key exists; without the key the count stays 0.
    if (m.ContainsProperty("enemiesCount")) enemiesCount = m.GetIntValueForKey("enemiesCount", 1);
    if (m.ContainsProperty("initialCount")) initialCount = m.GetIntValueForKey("initialCount", 1);
    if (m.ContainsProperty("totalWaves")) totalWaves = m.GetIntValueForKey("totalWaves", 1);
    if (m.ContainsProperty("initialMeta")) initialMeta = models(m, "initialMeta");
    if (m.ContainsProperty("wavesMeta")) wavesMeta = models(m, "wavesMeta");
    if (m.ContainsProperty("waveGenerationCount")) {
        auto elements = array(m, "waveGenerationCount");
        engine::Log::info("waveGenerationCountIList " + std::to_string(elements.size()));
        waveGenerationCount = counts(elements, "waveGenerationCount");
    }
    if (m.ContainsProperty("enemiesInWave")) {
        enemiesInWaveArray = counts(array(m, "enemiesInWave"), "enemiesInWave");
    }
}

// Builds the records in file order, so index i of the result matches element i of the array.
std::vector<EnemyModelMeta> LevelEnemiesMeta::models(const VxMap& meta, const std::string& key) {
    std::vector<EnemyModelMeta> out;
    auto elements = array(meta, key);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // The same indexed label goes to the element conversion and to the constructor call, tying
        // both to one array position.
        std::string where = indexed(key, i);
        auto element = recordElement(elements[i], where);
        inside(where, [&] { out.emplace_back(element); });
    }
    return out;
}
