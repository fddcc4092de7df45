#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// Turns a showcase model about its vertical axis: with a moving finger it follows the finger,
// otherwise it spins slowly by itself. With `maxAngle` set (a flat picture, which turned further
// would be seen edge-on, then from behind) it stays within that many degrees either way of
// where it started, and the idle spin sways back at each end.
class CharacterRotation : public engine::Behaviour {
public:
    float speed = 2;
    float maxAngle = 0;  // degrees; 0: turns freely

    static constexpr float kDragFactor = -0.8f, kIdleFactor = -0.1f;

    static void bind(engine::ClassInfo<CharacterRotation>& c);

    void update() override;
    float turned() const { return turned_; }

private:
    float turned_ = 0;    // degrees from the start, while limited
    float idleSign_ = 1;  // the sway's way
};
