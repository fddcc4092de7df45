#include "game/player/MoverBullet.h"

#include "engine/core/RefField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/physics/Rigidbody.h"

void MoverBullet::bind(engine::ClassInfo<MoverBullet>& c) {
    c.inherits<WeaponBase>();
    c.field("Lifetime", &MoverBullet::Lifetime)
        .field("Speed", &MoverBullet::Speed)
        .field("SpeedMax", &MoverBullet::SpeedMax)
        .field("SpeedMult", &MoverBullet::SpeedMult)
        .field("IsPooled", &MoverBullet::IsPooled);
}

void MoverBullet::start() {
    if (!IsPooled) engine::destroy(gameObject(), float(Lifetime));
}

void MoverBullet::fixedUpdate() {
    // Every round in flight asks each step: a search of the object's parts each time was a
    // measurable share of a busy frame.
    if (!body_) body_ = gameObject()->getComponent<engine::Rigidbody>();
    engine::Rigidbody* body = body_.get();
    if (!body) return;
    if (RigidbodyProjectile) {
        engine::Vec3 v = body->velocity();
        if (glm::dot(v, v) > 0) transform()->setForward(v);
    } else {
        body->setVelocity(transform()->forward() * Speed);
    }
    if (Speed < SpeedMax) Speed += SpeedMult * engine::Time::deltaTime();
}

// Back in the pool: the next launch starts from rest with a fresh trail.
void MoverBullet::onDisable() {
    if (auto* body = gameObject()->getComponent<engine::Rigidbody>()) {
        body->setVelocity(engine::Vec3(0));
        body->setAngularVelocity(engine::Vec3(0));
    }
    if (auto* trail = gameObject()->getComponent<engine::TrailRenderer>()) trail->clear();
}
