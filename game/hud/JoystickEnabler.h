#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

// Shows a controller panel's joystick when play begins with that controller.
class JoystickEnabler : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> joystick;

    static void bind(engine::ClassInfo<JoystickEnabler>& c);
    void enableJoystick();
};
