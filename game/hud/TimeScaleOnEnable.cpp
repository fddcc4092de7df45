/*
 * Sets the time scale to zero in every physics step received.
 */
#include "game/hud/TimeScaleOnEnable.h"

#include "engine/core/Time.h"

void TimeScaleOnEnable::fixedUpdate() {
    engine::Time::setTimeScale(0, "TimeScaleOnEnable");
}
