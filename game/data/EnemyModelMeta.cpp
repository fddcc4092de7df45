#include "game/data/EnemyModelMeta.h"

#include "engine/core/Log.h"
#include "game/data/MissionFields.h"
#include "game/data/ValueConvert.h"
#include "game/data/VxMap.h"

namespace {

void logFloat(const char* what, float value) {
    engine::Log::info(what + Utils::ValueConvert::toText(Utils::JsonValue(value)));
}

}  // namespace

EnemyModelMeta::EnemyModelMeta()
    : prefabName("Dummy"),
      modelMetaId("1_2_1"),
      damage(1),
      health(100),
      speed(1),
      attackTime(10),
      hitFactor(1),
      fireRate(2),
      delayTime(4) {}

EnemyModelMeta::EnemyModelMeta(const std::shared_ptr<VxMap>& enemy) {
    // With no map every number stays 0 and both strings stay empty.
    if (!enemy) {
        engine::Log::info("Mission :: Wave :: EnemyModelMeta :: constructor : enemy map is null");
        return;
    }
    using namespace MissionFields;
    const VxMap& m = *enemy;
    engine::Log::info("EnemyModelMeta");
    // Each key is tested first, so the last argument of a read never fills in for an absent key:
    // without "speed" the speed stays 0, not 1.
    if (m.ContainsProperty("prefabName")) prefabName = text(m, "prefabName");
    engine::Log::info("id");
    if (m.ContainsProperty("id")) modelMetaId = text(m, "id");
    engine::Log::info("damage");
    if (m.ContainsProperty("damage")) damage = number(m, "damage", 1);
    if (m.ContainsProperty("health")) health = m.GetIntValueForKey("health", 10);
    if (m.ContainsProperty("speed")) {
        speed = number(m, "speed", 1);
        logFloat(":: Float value speed ", speed);
    }
    if (m.ContainsProperty("attackTime")) attackTime = number(m, "attackTime", 5);
    if (m.ContainsProperty("hitFactor")) hitFactor = number(m, "hitFactor", 1);
    if (m.ContainsProperty("fireRate")) {
        fireRate = number(m, "fireRate", 2);
        logFloat(":: Float value fireRate ", fireRate);
    }
    if (m.ContainsProperty("delayTime")) {
        delayTime = number(m, "delayTime", 8);
        logFloat(":: Float value delayTime ", delayTime);
    }
}

// Copies field by field, so a new member must be added here as well.
void EnemyModelMeta::CopyMeta(const EnemyModelMeta& meta) {
    prefabName = meta.prefabName;
    modelMetaId = meta.modelMetaId;
    damage = meta.damage;
    health = meta.health;
    speed = meta.speed;
    attackTime = meta.attackTime;
    hitFactor = meta.hitFactor;
    fireRate = meta.fireRate;
    delayTime = meta.delayTime;
}
