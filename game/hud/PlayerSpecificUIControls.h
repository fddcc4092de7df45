#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

// A controller panel's joystick and the blocker behind it, shown and hidden together.
class PlayerSpecificUIControls : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> joystick;
    engine::Ref<engine::GameObject> blocker;

    static void bind(engine::ClassInfo<PlayerSpecificUIControls>& c);
    void showJoystick(bool show);
};
