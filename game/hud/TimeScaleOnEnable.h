#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// Pauses the stage while its object is shown: every physics step sets the time scale to 0, so
// the first step after showing pauses (and no further step runs until someone resumes).
class TimeScaleOnEnable : public engine::Behaviour {
public:
    static void bind(engine::ClassInfo<TimeScaleOnEnable>&) {}
    void fixedUpdate() override;
};
