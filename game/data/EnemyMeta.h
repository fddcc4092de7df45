#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"

// A spawn slot of a stage: where an enemy appears, the path it follows and the numbers it is
// handed. The level organiser copies slots into fresh records before spawning; such a record
// is an EnemyMeta made on its own (never added to an object) and filled by CopyCOnstructor.
class EnemyMeta : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> path;           // the object carrying the waypoint path
    engine::Ref<engine::Transform> enemyTransform;  // the slot's own transform
    float speed = 2;
    engine::TemplateRef enemyPrefab;   // copied with the rest, not read
    std::vector<int> stopPoint{2, 4};  // path points where the enemy stops
    float attackTime = 2;
    float damageToPlayer = 2;
    std::string modelId;  // "model_type_behaviour"
    int health = 0;
    int bulletBurst = 3;
    float damage = 1;
    float hitFactor = 1;
    float fireRate = 2;
    float delayTime = 8;

    static void bind(engine::ClassInfo<EnemyMeta>& c);
    void awake() override;

    void CopyCOnstructor(const EnemyMeta& meta);
};
