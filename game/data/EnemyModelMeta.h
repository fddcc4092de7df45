#pragma once
#include <memory>
#include <string>

class VxMap;

// The tuning of one enemy model of a wave: template, model id ("1_2_1") and combat numbers.
class EnemyModelMeta {
public:
    std::string prefabName;
    std::string modelMetaId;
    float damage = 0;
    int health = 0;
    float speed = 0;
    float attackTime = 0;
    float hitFactor = 0;
    float fireRate = 0;
    float delayTime = 0;

    // The stand-in the enemy model starts from before a wave hands it real values.
    EnemyModelMeta();
    // From the mission file; absent keys stay 0 or empty (not the stand-in's values).
    explicit EnemyModelMeta(const std::shared_ptr<VxMap>& enemy);

    void CopyMeta(const EnemyModelMeta& meta);
};
