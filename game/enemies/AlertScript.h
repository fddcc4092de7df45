#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// An invisible zone that alerts the stage's enemies the first time the player walks into it.
class AlertScript : public engine::Behaviour {
public:
    static void bind(engine::ClassInfo<AlertScript>&) {}

    void start() override { started_ = true; }
    void onTriggerEnter(engine::Collider* other) override;
    void onDestroy() override;

private:
    bool started_ = false;  // a zone that never ran tells the stage nothing as it goes
};
