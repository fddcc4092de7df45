#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

// A trigger zone that reveals objects the first time the player walks in.
class ObjectEnabler : public engine::Behaviour {
public:
    bool isCrossed = false;
    std::vector<engine::Ref<engine::GameObject>> objToShow;

    static void bind(engine::ClassInfo<ObjectEnabler>& c);
    void onTriggerEnter(engine::Collider* other) override;
};
