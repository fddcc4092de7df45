#pragma once
#include "engine/core/ClassInfo.h"

// Placed on objects of the demonstration scenes; it has no behaviour of its own.
class TimeScaleDisabler : public engine::Behaviour {
public:
    static void bind(engine::ClassInfo<TimeScaleDisabler>&) {}
};
