#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Value.h"

namespace engine {

// A call by method name to the animated object when a clip passes `time` (seconds of clip time).
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    Value argument;

    friend bool operator==(const AnimationEvent& a, const AnimationEvent& b);

    // {"time": 0.5, "function": "FootStep", "argument": 2}; the argument is optional.
    static std::optional<AnimationEvent> fromJson(const nlohmann::json& j, std::string* error);
};

// An argument in data: integer -> int, other number -> float, bool, string, [x, y, z] -> Vec3.
Value valueFromJson(const nlohmann::json& j);

}  // namespace engine
