#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// Removes its object a while after it first runs (spent effects, debris).
class waitAndDestroy : public engine::Behaviour {
public:
    float waitTime = 5;

    static void bind(engine::ClassInfo<waitAndDestroy>& c);
    void start() override;
};
