/*
 * Turns its own transform a fraction of the way towards the target in each lateUpdate, and leaves
 * it alone while there is no target.
 */
#include "game/hud/smoothLookAt.h"

#include "engine/core/Math.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"

void smoothLookAt::bind(engine::ClassInfo<smoothLookAt>& c) {
    c.field("target", &smoothLookAt::target).field("damping", &smoothLookAt::damping);
}

void smoothLookAt::lateUpdate() {
    if (!target) return;
    engine::Transform* t = transform();
    engine::Quat wanted = engine::math::lookRotation(target->position() - t->position());
    // The fraction applies to the turn still left, so the motion slows as it closes in: damping 6
    // at a 1/60 s frame covers a tenth of it.
    t->setRotation(engine::math::slerp(t->rotation(), wanted, damping * engine::Time::deltaTime()));
}
