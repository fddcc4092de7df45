#include "game/weapons/Bullet_TpsFps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/stage/ObjectPool.h"
#include "game/weapons/Bullet_FPsTps.h"
#include "game/weapons/DamageBase.h"
#include "game/weapons/ProjectileHits.h"

void Bullet_TpsFps::bind(engine::ClassInfo<Bullet_TpsFps>& c) {
    c.field("speed", &Bullet_TpsFps::speed)
        .field("life", &Bullet_TpsFps::life)
        .field("damage", &Bullet_TpsFps::damage)
        .field("impactForce", &Bullet_TpsFps::impactForce)
        .field("impactHoles", &Bullet_TpsFps::impactHoles)
        .field("doDamage", &Bullet_TpsFps::doDamage)
        .field("impactObjects", &Bullet_TpsFps::impactObjects)
        .method("resendToPool", &Bullet_TpsFps::resendToPool);
}

void Bullet_TpsFps::onEnable() {
    invoke("resendToPool", life);
    hasHit = false;
    engine::Transform* t = gameObject()->transform();
    // Position and heading are read once here, so a copy must be placed and turned before it is
    // enabled.
    newPos = oldPos = t->position();
    velocity = t->forward() * float(speed);
}

// A return still pending from an earlier use would take this copy back mid-flight.
void Bullet_TpsFps::onDisable() {
    cancelInvoke("resendToPool");
}

void Bullet_TpsFps::update() {
    if (hasHit) return;
    engine::Transform* t = gameObject()->transform();
    newPos += velocity * engine::Time::deltaTime();
    const engine::Vec3 dir = newPos - oldPos;
    distance = glm::length(dir);
    engine::RaycastHit hit;
    if (distance > 0 && stopsAt(oldPos, dir, distance, hit)) {
        newPos = hit.point;
        hasHit = true;
    }
    oldPos = t->position();
    t->setPosition(newPos);
}

// The nearest thing on the step's path that stops a round: it flies on through zones one walks
// through, past other rounds in flight (its own gun's slower rounds go ahead of it) and into a
// walking controller's capsule, which is no solid for rounds, to the body inside it.
bool Bullet_TpsFps::stopsAt(const engine::Vec3& from, const engine::Vec3& dir, float length,
                            engine::RaycastHit& out) const {
    for (const engine::RaycastHit& h : engine::Physics::raycastAll(
             from, dir, length, engine::Physics::kAllLayers, engine::QueryTriggers::Ignore)) {
        engine::GameObject* go = h.rigidbody ? h.rigidbody->gameObject() : h.gameObject;
        if (dynamic_cast<engine::CharacterController*>(h.collider)) continue;
        if (go == gameObject() || go->getComponent<DamageBase>() ||
            go->getComponent<Bullet_TpsFps>() || go->getComponent<Bullet_FPsTps>())
            continue;
        out = h;
        return true;
    }
    return false;
}

void Bullet_TpsFps::resendToPool() {
    gameObject()->transform()->setPosition(engine::Vec3(0));
    ProjectileHits::giveBack(gameObject());
}
