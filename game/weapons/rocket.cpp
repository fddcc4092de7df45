/*
 * Pushes a projectile along its own forward axis and turns its first contact into a blast. start
 * sets the timer that destroys the object, while the collision spawns the effect and hands the
 * object to a timed damage sweep.
 */
#include "game/weapons/rocket.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/weapons/ExplosionSweep.h"

void rocket::bind(engine::ClassInfo<rocket>& c) {
    c.field("speed", &rocket::speed)
        .field("explosion", &rocket::explosion)
        .field("waitTime", &rocket::waitTime)
        .field("explodeRadius", &rocket::explodeRadius)
        .field("isCollided", &rocket::isCollided)
        .method("ExplosionDamage", &rocket::ExplosionDamage);
}

void rocket::awake() {
    body_ = gameObject()->getComponent<engine::Rigidbody>();
}

void rocket::start() {
    engine::destroy(gameObject(), waitTime);
}

void rocket::update() {
    if (body_) body_->addRelativeForce({0, 0, speed});
}

void rocket::onCollisionEnter(const engine::Collision&) {
    // The flag latches, so a bounce or a second contact neither spawns another explosion nor
    // starts another sweep.
    if (isCollided) return;
    isCollided = true;
    if (explosion)
        engine::instantiate(explosion, transform()->position(), engine::Quat(1, 0, 0, 0));
    startCoroutine(ExplosionDamage(), "ExplosionDamage");
}

engine::Routine rocket::ExplosionDamage() {
    co_await ExplosionSweep::run(gameObject(), {explodeRadius, 0.06f, 0.15f});
}
