#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/core/Value.h"

namespace engine {

// A message by name sent to the animator's object when a state is entered.
struct StateMessage {
    std::string name;
    Value argument;
};

// A state behaviour to attach, by registered type name, with its own settings.
struct StateBehaviourSpec {
    std::string type;
    nlohmann::json config;
};

// One state of a controller: a clip (or none: a 1 s empty state), its speed, an optional float
// parameter multiplying that speed, entry messages and behaviours, and its transitions in order.
struct AnimatorState {
    std::string name;
    AnimationClipRef clip;
    float speed = 1;
    std::string speedParameter;
    int speedParameterIndex = -1;
    std::vector<StateMessage> onEnter;
    std::vector<StateBehaviourSpec> behaviours;
    std::vector<AnimatorTransition> transitions;

    float length() const { return clip ? clip->length() : 1.f; }
    bool looping() const { return clip && isLooping(clip->wrapMode()); }
};

}  // namespace engine
