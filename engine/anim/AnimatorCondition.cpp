/*
 * Maps the mode names used in controller data to enum values and tests a parameter's float value
 * against a mode.
 */
#include "engine/anim/AnimatorCondition.h"

namespace engine {

std::optional<ConditionMode> parseConditionMode(std::string_view name) {
    if (name == "if") return ConditionMode::If;
    if (name == "ifNot") return ConditionMode::IfNot;
    if (name == "greater") return ConditionMode::Greater;
    if (name == "less") return ConditionMode::Less;
    if (name == "equals") return ConditionMode::Equals;
    if (name == "notEqual") return ConditionMode::NotEqual;
    return std::nullopt;
}

// If and IfNot ignore the threshold, which suits bools and triggers kept as 0 or 1. The other
// modes compare strictly or exactly: with threshold 2, a value of 2 satisfies Equals but neither
// Greater nor Less.
bool AnimatorCondition::holds(float value) const {
    switch (mode) {
        case ConditionMode::If:
            return value != 0;
        case ConditionMode::IfNot:
            return value == 0;
        case ConditionMode::Greater:
            return value > threshold;
        case ConditionMode::Less:
            return value < threshold;
        case ConditionMode::Equals:
            return value == threshold;
        case ConditionMode::NotEqual:
            return value != threshold;
    }
    return false;
}

}  // namespace engine
