#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// Turns a showcase model about its vertical axis: with a moving finger it follows the finger,
// otherwise it spins slowly by itself.
class CharacterRotation : public engine::Behaviour {
public:
    float speed = 2;

    static constexpr float kDragFactor = -0.8f, kIdleFactor = -0.1f;

    static void bind(engine::ClassInfo<CharacterRotation>& c);

    void update() override;

};
