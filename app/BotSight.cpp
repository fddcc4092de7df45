/*
 * Turns the loaded scene into a list of Things and answers ray and distance questions about them.
 * living builds the list afresh at each call, reading kind, aim point and health from the game's
 * components and leaving velocity at zero. shootable, inSight and groupAround then work on those
 * entries. Thing::object is a plain pointer, so an entry must not be used after its object is
 * gone.
 */
#include "app/BotSight.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/enemies/AnimalController.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/enemies/DestructionVehicle.h"
#include "game/enemies/VxFixedGunnerWeaponController.h"
#include "game/stage/SpecialTaskObject.h"

namespace BotSight {

namespace {

constexpr int kPrizeSpecies = 3;

engine::Vec3 aimOn(engine::GameObject& go, float above) {
    if (engine::Transform* head = go.transform()->find("Head")) return head->position();
    return go.transform()->position() + engine::Vec3(0, above, 0);
}

// False means dead, or neither enemy nor animal; out.object is set even then, so callers must go
// by the return value.
bool thingOf(engine::GameObject* go, Thing& out) {
    out.object = go;
    if (auto* e = go->getComponent<CommonEnemyBehaviour>()) {
        if (e->isDead) return false;
        // Vehicles and gun emplacements: armour that rockets are for.
        const bool armour = go->getComponent<DestructionVehicle>() ||
                            go->getComponent<VxFixedGunnerWeaponController>();
        out.kind = armour ? Kind::Vehicle : Kind::Soldier;
        out.aim = out.kind == Kind::Vehicle ? go->transform()->position() + engine::Vec3(0, 1.5f, 0)
                                            : aimOn(*go, 1);
        out.health = e->health;
        return true;
    }
    if (auto* a = go->getComponent<AnimalController>()) {
        if (a->isDead()) return false;
        using B = CommonAnimalModel::Behaviour;
        // The order decides: a predator stays Predator whatever its animalID, and prey that
        // attacks stays Prey, so shootable's charge range applies to neither. Another animal is a
        // Charger only while its behaviour is one of the two attacks, so its kind can change
        // between calls.
        out.kind =
            a->isPredator()                ? Kind::Predator
            : a->animalID == kPrizeSpecies ? Kind::Prey
            : a->animalBehaviour == B::attackOnPlayer || a->animalBehaviour == B::bothAttacking
                ? Kind::Charger
                : Kind::Protected;
        // The trunk: an animal's head is small and swings as it runs.
        engine::Transform* trunk = go->transform()->find("Body");
        out.aim = trunk ? trunk->position() : aimOn(*go, 0.9f);
        out.health = a->health;
        return true;
    }
    return false;
}

}  // namespace

std::vector<Thing> living() {
    std::vector<Thing> out;
    for (engine::GameObject* go : engine::GameObject::findGameObjectsWithTag("Enemy")) {
        Thing t;
        if (thingOf(go, t)) out.push_back(t);
    }
    for (SpecialTaskObject* target : engine::findObjectsOfType<SpecialTaskObject>()) {
        if (target->isDestroyed() || !target->gameObject()->activeInHierarchy()) continue;
        Thing t;
        t.object = target->gameObject();
        t.kind = Kind::Target;
        t.aim = target->transform()->position();
        t.health = target->health;
        out.push_back(t);
    }
    return out;
}

bool shootable(const Thing& t, engine::Vec3 eye) {
    if (t.kind == Kind::Protected) return false;
    // With kChargeRange at 25, a charger 24 away may be shot and one exactly 25 away may not.
    return t.kind != Kind::Charger || glm::length(t.aim - eye) < kChargeRange;
}

engine::GameObject* struck(engine::Vec3 from, engine::Vec3 dir, int mask) {
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(from, dir, hit, kSightRange, mask) || !hit.transform)
        return nullptr;
    // The struck collider may be a part (a hit zone, a turret) below the thing it belongs to,
    // which may itself stand under an organiser.
    for (engine::Transform* t = hit.transform; t; t = t->parent()) {
        engine::GameObject* go = t->gameObject();
        if (go->getComponent<CommonEnemyBehaviour>() || go->getComponent<AnimalController>() ||
            go->getComponent<SpecialTaskObject>())
            return go;
    }
    // Scenery ends up here: its root is returned rather than null, so a caller can tell a blocked
    // ray from one that struck nothing.
    return hit.transform->root()->gameObject();
}

bool inSight(const Thing& t, engine::Vec3 eye, int mask) {
    return struck(eye, t.aim - eye, mask) == t.object;
}

// Distance runs to the object's own position, not its aim point, and a thing standing at the point
// counts too: soldiers 0 and 3 away give 2 for a radius of 5, but 1 for a radius of 3.
int groupAround(const std::vector<Thing>& all, engine::Vec3 point, float radius, engine::Vec3 eye) {
    int n = 0;
    for (const Thing& t : all)
        if (shootable(t, eye) && glm::length(t.object->transform()->position() - point) < radius)
            ++n;
    return n;
}

const char* name(Kind k) {
    switch (k) {
        case Kind::Soldier:
            return "soldier";
        case Kind::Vehicle:
            return "vehicle";
        case Kind::Prey:
            return "prey";
        case Kind::Predator:
            return "predator";
        case Kind::Charger:
            return "charging animal";
        case Kind::Protected:
            return "protected animal";
        case Kind::Target:
            return "special target";
    }
    return "?";
}

}  // namespace BotSight
