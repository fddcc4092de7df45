#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

std::optional<ConditionMode> parseConditionMode(std::string_view name);

// One test of a transition on one parameter.
struct AnimatorCondition {
    std::string parameter;
    int parameterIndex = -1;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;

    bool holds(float value) const;
};

}  // namespace engine
