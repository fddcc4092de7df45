#pragma once
#include <memory>
#include <vector>

#include "game/data/EnemyModelMeta.h"

class VxMap;

// The waves of one enemy kind (soldiers, tanks, helicopters) in a stage.
class LevelEnemiesMeta {
public:
    int enemiesCount = 0;
    int initialCount = 0;
    int totalWaves = 0;
    std::vector<EnemyModelMeta> initialMeta;
    std::vector<EnemyModelMeta> wavesMeta;
    std::vector<int> waveGenerationCount;
    std::vector<int> enemiesInWaveArray;

    LevelEnemiesMeta() = default;
    explicit LevelEnemiesMeta(const std::shared_ptr<VxMap>& meta);

private:
    static std::vector<EnemyModelMeta> models(const VxMap& meta, const std::string& key);
};
