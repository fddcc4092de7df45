/*
 * Moves a pooled round by setting its transform each frame and hands it back through
 * ProjectileHits once kFlight seconds have passed since it was last enabled. awake sets up what
 * lasts for the object's life, while onEnable restarts the clock for each use; without that, a
 * reused round could go back on its first frame.
 */
#include "game/weapons/Bullet_FPsTps.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/stage/ObjectPool.h"
#include "game/weapons/ProjectileHits.h"

void Bullet_FPsTps::bind(engine::ClassInfo<Bullet_FPsTps>& c) {
    c.field("speed", &Bullet_FPsTps::speed)
        .field("lifeTime", &Bullet_FPsTps::lifeTime)
        .field("Effect", &Bullet_FPsTps::Effect)
        .field("finalPos", &Bullet_FPsTps::finalPos)
        .method("setFinalPosition", &Bullet_FPsTps::setFinalPosition);
}

void Bullet_FPsTps::awake() {
    engine::GameObject* player = engine::GameObject::findWithTag("Player");
    auto* own = gameObject()->getComponent<engine::Collider>();
    auto* theirs = player ? player->getComponent<engine::Collider>() : nullptr;
    if (own && theirs) engine::Physics::ignoreCollision(own, theirs, true);
}

void Bullet_FPsTps::onEnable() {
    startTime = engine::Time::time();
}

void Bullet_FPsTps::update() {
    if (engine::Time::time() - startTime >= kFlight) {
        ProjectileHits::giveBack(gameObject());
        return;
    }
    engine::Transform* t = gameObject()->transform();
    const float step = speed * engine::Time::deltaTime();
    // A zero finalPos means no target. At speed 0.8 a frame of 0.02 s moves the round 0.016 units.
    if (finalPos == engine::Vec3(0)) {
        t->setPosition(t->position() + t->forward() * step);
    } else {
        t->setPosition(engine::math::moveTowards(t->position(), finalPos, step));
    }
}
