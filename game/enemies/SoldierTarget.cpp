/*
 * Static helpers that take a soldier from finding the player to hurting it. findRegistry fills a
 * reference that playerObject turns into the current weapon controller's object; aimPoint gives
 * the point on it to shoot at, and clearLine tells whether a round would get there.
 * setBulletDamage and armGrenade put the damage into a projectile. No state is kept here, so the
 * caller holds the registry reference and has to check playerObject for null before it calls
 * aimPoint.
 */
#include "game/enemies/SoldierTarget.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/data/GameController.h"
#include "game/player/AllGameControllers.h"
#include "game/player/LaunchedDamage.h"
#include "game/player/WeaponController.h"
#include "game/stage/StageFind.h"

namespace {

// Walks up the parents from t itself, so root counts as inside itself and a null t gives false.
bool isInside(engine::Transform* t, engine::Transform* root) {
    for (; t; t = t->parent()) {
        if (t == root) return true;
    }
    return false;
}

// Writes a float field of a component found by class name, through its data-file reader.
class NoFileContext : public engine::LoadContext {
public:
    // No load pass follows that could run deferred work, so it runs at once.
    void defer(std::function<void()> fn) override { fn(); }
    engine::GameObject* resolvePath(std::string_view) override { return nullptr; }
    void error(std::string_view) override {}
};

void setFloatField(engine::GameObject* go, std::string_view className, std::string_view field,
                   float value) {
    for (const auto& comp : go->components()) {
        const engine::ClassData& cd = comp->classData();
        if (!cd.isA(className)) continue;
        auto it = cd.fields.find(field);
        if (it == cd.fields.end()) return;
        NoFileContext ctx;
        it->second(comp.get(), engine::Json(value), ctx);
        return;
    }
}

}  // namespace

void SoldierTarget::findRegistry(engine::Ref<AllGameControllers>& out) {
    GameController* gc = GameController::Instance();
    if (gc && gc->refAllController) {
        out = gc->refAllController;
        return;
    }
    // With neither source, out keeps what it held.
    if (AllGameControllers* found = StageFind::inScenes<AllGameControllers>()) out = found;
}

engine::GameObject* SoldierTarget::playerObject(const engine::Ref<AllGameControllers>& registry) {
    if (!registry) return nullptr;
    WeaponController* current = registry->getCurrentController();
    return current ? current->gameObject() : nullptr;
}

engine::Vec3 SoldierTarget::aimPoint(engine::GameObject* player) {
    auto* controller = player->getComponent<WeaponController>();
    if (controller && controller->targetPoint) return controller->targetPoint->position();
    return player->transform()->position();
}

bool SoldierTarget::clearLine(engine::GameObject* shooter, const engine::Vec3& from,
                              const engine::Vec3& to) {
    engine::Vec3 d = to - from;
    float length = glm::length(d);
    // Points this close count as clear; d / length below would have no usable direction.
    if (length < 1e-5f) return true;
    engine::Transform* own = shooter->transform()->root();
    // Zones (alert triggers and the like) are no obstacle to a round.
    for (const engine::RaycastHit& hit :
         engine::Physics::raycastAll(from, d / length, length, engine::Physics::kAllLayers,
                                     engine::QueryTriggers::Ignore)) {
        if (!hit.gameObject || isInside(hit.gameObject->transform(), own)) continue;
        // The first hit outside the shooter's own hierarchy decides, which relies on hits coming
        // nearest first: a wall at 4 before the player at 9 gives false.
        return hit.gameObject->tag() == "Player";
    }
    return true;
}

void SoldierTarget::setBulletDamage(engine::GameObject* bullet, float damage) {
    if (auto* d = bullet->getComponent<LaunchedDamage>()) d->setLaunchDamage(damage);
}

void SoldierTarget::armGrenade(engine::GameObject* grenade, const engine::Vec3& target,
                               float damage) {
    grenade->sendMessage("setTarget", engine::Value(target));
    setFloatField(grenade, "GernadeAI", "damage", damage);
}
