#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/RefField.h"

// Keeps its object turned toward another one (a sign toward the player, a turret at a mark).
class TargetLookAt : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> lookAtObj;

    static void bind(engine::ClassInfo<TargetLookAt>& c);

    void update() override;
};
