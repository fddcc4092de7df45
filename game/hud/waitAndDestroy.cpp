/*
 * Schedules the removal in start, so waitTime counts from there and later changes to it have no
 * effect.
 */
#include "game/hud/waitAndDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"

void waitAndDestroy::bind(engine::ClassInfo<waitAndDestroy>& c) {
    c.field("waitTime", &waitAndDestroy::waitTime);
}

void waitAndDestroy::start() {
    engine::destroy(gameObject(), waitTime);
}
