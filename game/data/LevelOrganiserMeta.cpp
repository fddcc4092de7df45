/*
 * Reads a stage's wave parameters and builds one LevelEnemiesMeta for each enemy kind whose key is
 * present. A kind without a key keeps a null pointer, and a null stage map leaves all the
 * defaults.
 */
#include "game/data/LevelOrganiserMeta.h"

#include "engine/core/Log.h"
#include "game/data/MissionFields.h"
#include "game/data/VxMap.h"

using namespace MissionFields;

LevelOrganiserMeta::LevelOrganiserMeta(const std::shared_ptr<VxMap>& levelDetails) {
    if (!levelDetails) {
        engine::Log::info(
            "Mission :: EnemiesLevelData :: constructor : EnemiesLevelData map is null");
        return;
    }
    const VxMap& m = *levelDetails;
    if (m.ContainsProperty("shouldReadMeta")) shouldReadMeta = flag(m, "shouldReadMeta", false);
    if (m.ContainsProperty("totalEnemies")) totalEnemies = m.GetIntValueForKey("totalEnemies", 0);
    if (m.ContainsProperty("soldierEnemies")) soldiersMeta = enemies(m, "soldierEnemies");
    if (m.ContainsProperty("tankEnemies")) tankEnemies = enemies(m, "tankEnemies");
    if (m.ContainsProperty("heliEnemies")) heliEnemies = enemies(m, "heliEnemies");
}

std::shared_ptr<LevelEnemiesMeta> LevelOrganiserMeta::enemies(const VxMap& levelDetails,
                                                              const std::string& key) {
    // This lookup serves only the log line; the map passed on comes from object() below.
    std::shared_ptr<VxMap> details = levelDetails[key];
    if (!details) engine::Log::info(" Vx :: enemy Details null");
    details = object(levelDetails, key);
    // A null map here would still give an object, with zero counts and empty lists, not a null
    // pointer.
    return inside(key, [&] { return std::make_shared<LevelEnemiesMeta>(details); });
}
