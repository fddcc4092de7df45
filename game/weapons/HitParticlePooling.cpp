/*
 * Starts the listed particle systems whenever the object is enabled, skipping empty references,
 * and schedules its removal in the same call.
 */
#include "game/weapons/HitParticlePooling.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/graphics/ParticleSystem.h"

void HitParticlePooling::bind(engine::ClassInfo<HitParticlePooling>& c) {
    c.field("particles", &HitParticlePooling::particles);
}

void HitParticlePooling::onEnable() {
    for (auto& p : particles) {
        if (p) p->play();
    }
    engine::destroy(gameObject(), 0.5f);
}
