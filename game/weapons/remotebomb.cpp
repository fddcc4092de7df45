/*
 * Runs a charge from trigger to removal as one chain of routines: a delay, the explosion effect,
 * the damage sweep, then the object's own destruction.
 */
#include "game/weapons/remotebomb.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/weapons/ExplosionSweep.h"

void remotebomb::bind(engine::ClassInfo<remotebomb>& c) {
    c.field("waitdetonate", &remotebomb::waitdetonate)
        .field("explosion", &remotebomb::explosion)
        .method("explode", &remotebomb::explode)
        .method("detonate", &remotebomb::detonate)
        .method("ExplosionDamage", &remotebomb::ExplosionDamage);
}

engine::Routine remotebomb::explode(float waittime) {
    if (armed_) co_return;
    // Raised before the wait, so a second call during the 0.8 second delay returns at once instead
    // of leaving another blast.
    armed_ = true;
    co_await engine::seconds(waittime);
    engine::Transform& t = *transform();
    if (explosion) engine::instantiate(explosion, t.position(), t.rotation());
    co_await ExplosionDamage();
}

void remotebomb::detonate() {
    startCoroutine(explode(waitdetonate), "explode");
}

engine::Routine remotebomb::ExplosionDamage() {
    co_await ExplosionSweep::run(gameObject(), {5, 0.25f, 0.03f});
    engine::destroy(gameObject());
}
