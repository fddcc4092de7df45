/*
 * Fills an animal's parameters from a key/value record and copies them from one animal to another,
 * leaving the target's own stopping distance alone.
 */
#include "game/enemies/AnimalModelMeta.h"

#include "engine/core/Log.h"
#include "game/data/VxMap.h"

AnimalModelMeta::AnimalModelMeta(const std::shared_ptr<VxMap>& map) {
    if (!map) {
        engine::Log::info("Mission :: Wave :: EnemyModelMeta :: constructor : enemy map is null");
        return;
    }
    const VxMap& m = *map;
    prefabName = m.GetStringValueForKey("prefabName", prefabName);
    modelMetaId = m.GetStringValueForKey("id", modelMetaId);
    damage = float(m.GetDoubleValueForKey("damage", 1));
    // The fallbacks from here on are literals, not the member defaults: a record without "health"
    // gives 10, while a null map leaves 100.
    health = m.GetIntValueForKey("health", 10);
    speed = float(m.GetDoubleValueForKey("speed", 1));
    attackTime = float(m.GetDoubleValueForKey("attackTime", 5));
    hitFactor = float(m.GetDoubleValueForKey("hitFactor", 1));
}

void AnimalModelMeta::CopyMeta(const AnimalModelMeta& other) {
    // Saved first because the whole-struct assignment below overwrites it.
    const float keep = stopAtDistanceToPlayer;
    *this = other;
    stopAtDistanceToPlayer = keep;
}
