#pragma once
#include <memory>
#include <string>

#include "engine/core/FieldIO.h"

class VxMap;

// The parameters an animal carries: its model id ("species_type_behaviour"), speeds, how long a
// hunter holds its prey and the attack range against the player.
struct AnimalModelMeta {
    std::string modelMetaId = "1_2_1";
    std::string prefabName = "Dummy";
    int health = 100;
    float damage = 1;
    float speed = 1;
    float walkSpeed = 14;
    float runSpeed = 22;
    float attackTime = 6;  // seconds a hunter holds its prey before it dies
    float hitFactor = 1;
    float stopAtDistanceToPlayer = 23;

    AnimalModelMeta() = default;
    // From a mission-file object; a null map keeps the defaults (with a log line).
    explicit AnimalModelMeta(const std::shared_ptr<VxMap>& map);

    // Every field but stopAtDistanceToPlayer.
    void CopyMeta(const AnimalModelMeta& other);

    static void fields(engine::RecordInfo<AnimalModelMeta>& r) {
        r.field("modelMetaId", &AnimalModelMeta::modelMetaId)
            .field("prefabName", &AnimalModelMeta::prefabName)
            .field("health", &AnimalModelMeta::health)
            .field("damage", &AnimalModelMeta::damage)
            .field("speed", &AnimalModelMeta::speed)
            .field("walkSpeed", &AnimalModelMeta::walkSpeed)
            .field("runSpeed", &AnimalModelMeta::runSpeed)
            .field("attackTime", &AnimalModelMeta::attackTime)
            .field("hitFactor", &AnimalModelMeta::hitFactor)
            .field("stopAtDistanceToPlayer", &AnimalModelMeta::stopAtDistanceToPlayer);
    }
};
