/*
 * Replaces a light with its broken object, in the same position and rotation, on the first update
 * that finds its hitpoints at zero or below.
 */
#include "game/hud/breakablelight.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "game/hud/PropBreak.h"

void breakablelight::bind(engine::ClassInfo<breakablelight>& c) {
    c.field("hitpoints", &breakablelight::hitpoints)
        .field("brokenobject", &breakablelight::brokenobject)
        .method("Damage", &breakablelight::Damage);
}

void breakablelight::update() {
    if (hitpoints > 0) return;
    // The pose is read before the object is destroyed.
    PropBreak::spawn(brokenobject, transform()->position(), transform()->rotation());
    engine::destroy(gameObject());
}
