/*
 * Counts down a fuse, then places the blast effect where the grenade lies and leaves the damage to
 * a sweep running as a coroutine. Both the fuse and outside callers go through explode.
 */
#include "game/weapons/grenade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/weapons/ExplosionSweep.h"

void grenade::bind(engine::ClassInfo<grenade>& c) {
    c.field("explosion", &grenade::explosion)
        .field("waitTime", &grenade::waitTime)
        .field("hitpoints", &grenade::hitpoints)
        .field("explodeRadius", &grenade::explodeRadius)
        .method("Damage", &grenade::Damage)
        .method("explode", &grenade::explode)
        .method("ExplosionDamage", &grenade::ExplosionDamage);
}

void grenade::start() {
    startCoroutine(fuse(), "fuse");
}

engine::Routine grenade::fuse() {
    co_await engine::seconds(waitTime);
    explode();
}

void grenade::Damage(float damage) {
    hitpoints -= damage;
}

void grenade::explode() {
    // Goes off once, whether by its fuse or by a call.
    if (exploded_) return;
    // Set before anything is spawned, so a fuse that runs out after an early explode() call finds
    // the grenade spent.
    exploded_ = true;
    engine::Transform& t = *transform();
    if (explosion) engine::instantiate(explosion, t.position(), t.rotation());
    startCoroutine(ExplosionDamage(), "ExplosionDamage");
    // Delayed because the sweep runs on this object and needs it alive.
    engine::destroy(gameObject(), 0.7f);
}

engine::Routine grenade::ExplosionDamage() {
    co_await ExplosionSweep::run(gameObject(), {explodeRadius, 0.25f, 0.03f});
}
