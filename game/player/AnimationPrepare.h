#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "game/player/AnimationEventData.h"

// Adds its tables of named events to their clips when it first runs.
class AnimationPrepare : public engine::Behaviour {
public:
    std::vector<AnimationEventData> animationEvents;

    static void bind(engine::ClassInfo<AnimationPrepare>& c);

    // Lifecycle.
    void start() override;
};
