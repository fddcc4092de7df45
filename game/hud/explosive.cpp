/*
 * Waits in update until Damage has brought the hit points to 0 or below, then spawns debris and
 * effect, pushes the surroundings and destroys the barrel, all around one position read at the
 * start.
 */
#include "game/hud/explosive.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "game/hud/PropBreak.h"

void explosive::bind(engine::ClassInfo<explosive>& c) {
    c.field("hitpoints", &explosive::hitpoints)
        .field("spawnobject", &explosive::spawnobject)
        .field("explosion", &explosive::explosion)
        .field("radius", &explosive::radius)
        .field("power", &explosive::power)
        .method("Damage", &explosive::Damage);
}

void explosive::update() {
    if (hitpoints > 0) return;
    engine::Vec3 at = transform()->position();
    PropBreak::spawn(spawnobject, at, transform()->rotation());
    // The identity rotation gives the effect the same orientation however the barrel lies; the
    // debris takes the barrel's rotation instead.
    PropBreak::spawn(explosion, at, engine::Quat(1, 0, 0, 0));
    PropBreak::push(at, radius, power);
    engine::destroy(gameObject());
}
