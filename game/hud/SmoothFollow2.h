#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A camera that trails its target, behind (or in front of) it and above.
class SmoothFollow2 : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float distance = 3;
    float height = 3;
    float damping = 5;
    bool smoothRotation = true;
    bool followBehind = true;
    float rotationDamping = 10;

    static void bind(engine::ClassInfo<SmoothFollow2>& c);
    void update() override;
};
