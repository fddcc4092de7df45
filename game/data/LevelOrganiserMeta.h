#pragma once
#include <memory>
#include <string>

#include "game/data/LevelEnemiesMeta.h"

class VxMap;

// The wave parameters of a stage, by enemy kind. humveeEnemies is never in the file: it stays
// null, so readers must check it.
class LevelOrganiserMeta {
public:
    bool shouldReadMeta = false;
    int totalEnemies = 0;
    std::shared_ptr<LevelEnemiesMeta> soldiersMeta;
    std::shared_ptr<LevelEnemiesMeta> tankEnemies;
    std::shared_ptr<LevelEnemiesMeta> heliEnemies;
    std::shared_ptr<LevelEnemiesMeta> humveeEnemies;

    LevelOrganiserMeta() = default;
    explicit LevelOrganiserMeta(const std::shared_ptr<VxMap>& levelDetails);

private:
    static std::shared_ptr<LevelEnemiesMeta> enemies(const VxMap& levelDetails,
                                                     const std::string& key);
};
