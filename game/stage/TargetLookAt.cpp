/*
 * Re-aims the object at lookAtObj on every update; an empty reference leaves its rotation alone.
 */
#include "game/stage/TargetLookAt.h"

#include "engine/core/GameObject.h"

void TargetLookAt::bind(engine::ClassInfo<TargetLookAt>& c) {
    c.field("lookAtObj", &TargetLookAt::lookAtObj);
}

void TargetLookAt::update() {
    if (lookAtObj) transform()->lookAt(*lookAtObj->transform());
}
