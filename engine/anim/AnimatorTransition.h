#pragma once
#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace engine {

// A way out of a state (or of any state): taken when all its conditions hold and, with an exit
// time, once the state's normalized time has reached it. `duration` (seconds) only blends poses:
// the destination becomes the current state when the transition is taken.
struct AnimatorTransition {
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    float offset = 0;                  // normalized time the destination starts at
    bool canTransitionToSelf = false;  // any-state transitions only
};

}  // namespace engine
