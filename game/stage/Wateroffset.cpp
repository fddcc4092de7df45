/*
 * Caches the renderer on awake, then sets the offset to time times speed: at 0.1, ten seconds give
 * 1.
 */
#include "game/stage/Wateroffset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void Wateroffset::bind(engine::ClassInfo<Wateroffset>& c) {
    c.field("speed", &Wateroffset::speed);
}

void Wateroffset::awake() {
    r = engine::Ref<engine::MeshRenderer>(getComponent<engine::MeshRenderer>());
}

void Wateroffset::update() {
    if (r) r->material().setMainTextureOffset({engine::Time::time() * speed, 0});
}
