#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// Gives its object back to the pool 4 s after the object is first used. Only the first use
// schedules the return.
class DummypooledObject : public engine::Behaviour {
public:
    static void bind(engine::ClassInfo<DummypooledObject>& c);
    void disableMe();

protected:
    void start() override;
};
