/*
 * Switches on the assigned joystick object when enableJoystick is called, directly or by its bound
 * name; without one it does nothing.
 */
#include "game/hud/JoystickEnabler.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"

void JoystickEnabler::bind(engine::ClassInfo<JoystickEnabler>& c) {
    c.field("joystick", &JoystickEnabler::joystick)
        .method("enableJoystick", &JoystickEnabler::enableJoystick);
}

void JoystickEnabler::enableJoystick() {
    if (joystick) joystick->setActive(true);
}
