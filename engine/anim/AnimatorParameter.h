#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };

std::optional<ParameterType> parseParameterType(std::string_view name);

// A named input of an animator controller. Every value is kept as a float: bools and triggers
// as 0 or 1, ints as whole numbers.
struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0;
};

}  // namespace engine
