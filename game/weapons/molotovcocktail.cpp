/*
 * Bursts once on the first collision: explode() spawns the effect and the broken model, then a
 * coroutine runs the damage sweep and destroys the object. Two flags guard this, isCollided for
 * contacts and exploded_ for calls of explode(), which is also registered by name and so can come
 * without a collision.
 */
#include "game/weapons/molotovcocktail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/weapons/ExplosionSweep.h"

void molotovcocktail::bind(engine::ClassInfo<molotovcocktail>& c) {
    c.field("explosion", &molotovcocktail::explosion)
        .field("waitTime", &molotovcocktail::waitTime)
        .field("hitpoints", &molotovcocktail::hitpoints)
        .field("brokenmodel", &molotovcocktail::brokenmodel)
        .field("isCollided", &molotovcocktail::isCollided)
        .method("Damage", &molotovcocktail::Damage)
        .method("explode", &molotovcocktail::explode)
        .method("ExplosionDamage", &molotovcocktail::ExplosionDamage);
}

void molotovcocktail::onCollisionEnter(const engine::Collision&) {
    // A bounce after the burst changes nothing.
    if (isCollided) return;
    isCollided = true;
    explode();
}

void molotovcocktail::Damage(float damage) {
    hitpoints -= damage;
}

void molotovcocktail::explode() {
    if (exploded_) return;
    // Set before anything is spawned, so a call that comes back in during the burst returns at
    // once.
    exploded_ = true;
    engine::Transform& t = *transform();
    if (explosion) engine::instantiate(explosion, t.position(), t.rotation());
    if (brokenmodel) engine::instantiate(brokenmodel, t.position(), t.rotation());
    startCoroutine(ExplosionDamage(), "ExplosionDamage");
}

engine::Routine molotovcocktail::ExplosionDamage() {
    co_await ExplosionSweep::run(gameObject(), {6, 0.2f, 0.15f});
    // Comes after the wait because the sweep is run with this object.
    engine::destroy(gameObject());
}
