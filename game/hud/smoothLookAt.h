#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Turns smoothly to face its target, after every frame's updates.
class smoothLookAt : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float damping = 6;

    static void bind(engine::ClassInfo<smoothLookAt>& c);
    void lateUpdate() override;
};
