/*
 * Drives a missile through its rigid body and steers it by turning its transform. The physics step
 * sets velocity along the current forward, so the turns made in update bend the flight path. Each
 * update checks the fuse, steers towards Target, lets a Seeker look for one, and then clears the
 * lock if no target is left.
 */
#include "game/player/MoverMissile.h"

#include "engine/core/RefField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/LaunchedDamage.h"

void MoverMissile::bind(engine::ClassInfo<MoverMissile>& c) {
    c.inherits<WeaponBase>();
    c.field("Damping", &MoverMissile::Damping)
        .field("Speed", &MoverMissile::Speed)
        .field("SpeedMax", &MoverMissile::SpeedMax)
        .field("SpeedMult", &MoverMissile::SpeedMult)
        .field("Noise", &MoverMissile::Noise)
        .field("TargetLockDirection", &MoverMissile::TargetLockDirection)
        .field("DistanceLock", &MoverMissile::DistanceLock)
        .field("DurationLock", &MoverMissile::DurationLock)
        .field("Seeker", &MoverMissile::Seeker)
        .field("LifeTime", &MoverMissile::LifeTime)
        .field("IsPooled", &MoverMissile::IsPooled);
}

void MoverMissile::start() {
    timeCount = engine::Time::time();
    if (!IsPooled) engine::destroy(gameObject(), LifeTime);
}

void MoverMissile::fixedUpdate() {
    auto* body = gameObject()->getComponent<engine::Rigidbody>();
    if (!body) return;
    float dt = engine::Time::deltaTime();
    engine::Vec3 noise(engine::Random::range(-Noise.x, Noise.x),
                       engine::Random::range(-Noise.y, Noise.y),
                       engine::Random::range(-Noise.z, Noise.z));
    body->setVelocity(transform()->forward() * Speed * dt + noise);
    if (Speed < SpeedMax) Speed += SpeedMult * dt;
}

void MoverMissile::update() {
    // It goes off half a second before its life runs out.
    if (engine::Time::time() >= timeCount + LifeTime - 0.5f) {
        if (auto* damage = gameObject()->getComponent<LaunchedDamage>()) damage->goOff();
    }
    home();
    if (Seeker) seek();
    // Runs after seek, so a target dropped by home still counts as locked this frame and the
    // search resumes on the next.
    if (!Target) locked = false;
}

void MoverMissile::home() {
    engine::GameObject* aimed = Target.get();
    if (!aimed) return;
    engine::Transform* t = transform();
    engine::Vec3 to = aimed->transform()->position() - t->position();
    engine::Quat wanted = engine::math::lookRotation(to);
    // Covers a fraction of the remaining angle: with Damping 3 and a 0.02 s frame, 6% of it.
    t->setRotation(engine::math::slerp(t->rotation(), wanted, engine::Time::deltaTime() * Damping));
    // TargetLockDirection is a cosine: at 0.5 the target is dropped once it is more than 60
    // degrees off the nose.
    if (glm::dot(t->forward(), engine::math::normalizeSafe(to)) < TargetLockDirection)
        Target = nullptr;
}

void MoverMissile::seek() {
    // Counts updates, not seconds: with DurationLock 40 the first 41 calls only count and the 42nd
    // can search.
    if (timetorock <= DurationLock) {
        ++timetorock;
        return;
    }
    if (locked || Target) return;
    engine::Transform* t = transform();
    float nearest = 2147483648.f;
    for (const std::string& tag : TargetTag) {
        for (engine::GameObject* go : engine::GameObject::findGameObjectsWithTag(tag)) {
            engine::Vec3 to = go->transform()->position() - t->position();
            float d = glm::length(to);
            if (glm::dot(t->forward(), engine::math::normalizeSafe(to)) < TargetLockDirection)
                continue;
            // The nearest distance carries over between tags, so the closest match wins whatever
            // the order of TargetTag.
            if (d >= float(DistanceLock) || d >= nearest) continue;
            nearest = d;
            Target = go;
            locked = true;
        }
    }
}
