/*
 * Turns a spawn record into a live enemy: the template is loaded and instantiated, posed from the
 * slot, given its path and last handed the record. A failure before the object exists returns
 * null. After that, a missing slot, path, follower or StageEnemy skips its own step and the object
 * is still returned.
 */
#include "game/stage/EnemySpawn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/tween/PathFollower.h"
#include "engine/tween/WaypointPath.h"
#include "game/data/EnemyMeta.h"
#include "game/stage/StageEnemy.h"

namespace {

// Tells two failures apart in the log: an id that gave no path stops here with the id named, while
// a well-formed path without a template is reported by its path.
engine::TemplateRef loadTemplate(const std::optional<std::string>& path, const EnemyMeta& record) {
    if (!path) {
        engine::Log::error("Level Organiser :: spawn : model id \"" + record.modelId +
                           "\" is no model_type pair of numbers");
        return nullptr;
    }
    engine::TemplateRef t = engine::Resources::loadTemplate(*path);
    if (!t) engine::Log::error("Level Organiser :: spawn : no enemy template " + *path);
    return t;
}

void followPath(engine::GameObject* enemy, const EnemyMeta& record) {
    auto* follower = enemy->getComponentInChildren<engine::PathFollower>(true);
    engine::GameObject* pathObject = record.path.get();
    auto* path = pathObject ? pathObject->getComponent<engine::WaypointPath>() : nullptr;
    if (follower && path) follower->setPath(path);
}

}  // namespace

engine::GameObject* EnemySpawn::create(const std::optional<std::string>& templatePath,
                                       const EnemyMeta& record, int index, bool isVehicle) {
    engine::TemplateRef t = loadTemplate(templatePath, record);
    if (!t) return nullptr;
    engine::GameObject* enemy = engine::instantiate(t);
    if (!enemy) return nullptr;
    // The slot's local position is the enemy's place: slots sit under unmoved parents.
    engine::Transform* slot = record.enemyTransform.get();
    if (slot) enemy->transform()->setRotation(slot->rotation());
    followPath(enemy, record);
    // Written after followPath, so the slot has the last word on where the enemy stands.
    if (slot) enemy->transform()->setPosition(slot->localPosition());
    auto* target = enemy->getComponentInChildren<StageEnemy>(true);
    if (!target) return enemy;
    if (isVehicle) target->setStopPoint(record.stopPoint);
    target->setInitials(record, index);
    return enemy;
}
