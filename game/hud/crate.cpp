/*
 * Polls the hit points once a frame, so hits taken through Damage only count at the next update,
 * where debris appears at the crate's own position and rotation, the surroundings are pushed and
 * the object is destroyed last.
 */
#include "game/hud/crate.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "game/hud/PropBreak.h"

void crate::bind(engine::ClassInfo<crate>& c) {
    c.field("hitpoints", &crate::hitpoints)
        .field("spawnobject", &crate::spawnobject)
        .field("radius", &crate::radius)
        .field("power", &crate::power)
        .method("Damage", &crate::Damage);
}

void crate::update() {
    if (hitpoints > 0) return;
    engine::Vec3 at = transform()->position();
    PropBreak::spawn(spawnobject, at, transform()->rotation());
    PropBreak::push(at, radius, power);
    engine::destroy(gameObject());
}
