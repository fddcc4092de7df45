#include "game/enemies/HeliAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/PathFollower.h"
#include "game/enemies/HeliWeaponsController.h"

namespace {

// Gives null for an empty list or an unset entry, so callers must test the result.
engine::Transform* pick(const std::vector<engine::Ref<engine::Transform>>& points) {
    if (points.empty()) return nullptr;
    const auto& chosen = points[engine::Random::range(0, static_cast<int>(points.size()))];
    return chosen ? chosen.get() : nullptr;
}

}  // namespace

void HeliAI::bind(engine::ClassInfo<HeliAI>& c) {
    c.field("canUpdate", &HeliAI::canUpdate)
        .field("heli_dest", &HeliAI::heli_dest)
        .field("heli_origin", &HeliAI::heli_origin)
        .method("heli_canStart", &HeliAI::heli_canStart)
        .method("heliFire", &HeliAI::heliFire)
        .method("canChase", &HeliAI::canChase)
        .method("destroyTank", &HeliAI::destroyTank)
        .method("Die_Tankstatus", &HeliAI::Die_Tankstatus)
        .method("DiedAtBase", &HeliAI::DiedAtBase);
}

void HeliAI::start() {
    canUpdate = false;
    if (engine::Transform* origin = pick(heli_origin)) transform()->setPosition(origin->position());
}

void HeliAI::heli_canStart() {
    // Both repetitions run: from 8 s on it fires three times a second on average.
    invokeRepeating("heliFire", 5, 1);
    invoke("canChase", 10);
    invokeRepeating("heliFire", 8, 0.5f);
}

void HeliAI::heliFire() {
    if (auto* guns = gameObject()->getComponent<HeliWeaponsController>()) guns->helimachineFiring();
}

void HeliAI::canChase() {
    canUpdate = true;
}

void HeliAI::DiedAtBase() {
    cancelInvoke("heliFire");
    cancelInvoke("canChase");
    canUpdate = false;
    if (auto* path = gameObject()->getComponent<engine::PathFollower>()) path->stop();
    if (auto* body = gameObject()->getComponent<engine::Rigidbody>()) {
        body->setIsKinematic(false);
        body->setUseGravity(true);
    }
    invoke("destroyTank", 5);
}

void HeliAI::destroyTank() {
    engine::destroy(gameObject());
}

void HeliAI::update() {
    if (!canUpdate) return;
    if (engine::Transform* dest = pick(heli_dest)) {
        engine::Vec3 at = transform()->position();
        transform()->setPosition(
            engine::math::lerp(at, dest->position(), engine::Time::deltaTime() * 0.1f));
    }
    if (engine::GameObject* player = engine::GameObject::findWithTag("Player")) {
        transform()->lookAt(player->transform()->position());
    }
}
