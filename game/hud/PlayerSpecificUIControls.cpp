/*
 * Switches a joystick and its blocker with one call. The joystick is the required part: without it
 * the blocker keeps its state too.
 */
#include "game/hud/PlayerSpecificUIControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"

void PlayerSpecificUIControls::bind(engine::ClassInfo<PlayerSpecificUIControls>& c) {
    c.field("joystick", &PlayerSpecificUIControls::joystick)
        .field("blocker", &PlayerSpecificUIControls::blocker)
        .method("showJoystick", &PlayerSpecificUIControls::showJoystick);
}

void PlayerSpecificUIControls::showJoystick(bool show) {
    if (!joystick) return;
    joystick->setActive(show);
    if (blocker) blocker->setActive(show);
}
