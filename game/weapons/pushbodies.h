#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// On the soldier: loose bodies the character controller walks into are pushed along.
class pushbodies : public engine::Behaviour {
public:
    float pushPower = 2;

    static void bind(engine::ClassInfo<pushbodies>& c) {
        c.field("pushPower", &pushbodies::pushPower);
    }

    void onControllerColliderHit(const engine::ControllerHit& hit) override;
};
