#pragma once
#include <optional>
#include <string_view>

#include "engine/core/FieldIO.h"

namespace engine {

// How a tween's progress maps to its value. Quadratic and bounce curves start at 0 and end
// at 1; bounce-out drops onto the end value and bounces three times, bounce-in is its mirror.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBounce, OutBounce, InOutBounce };

// t in 0..1 (clamped) -> eased 0..1.
float applyEase(Ease ease, float t);
std::optional<Ease> parseEase(std::string_view name);

// In data: "linear", "inQuad", "outQuad", "inOutQuad", "inBounce", "outBounce",
// "inOutBounce", or the number.
template <>
struct FieldIO<Ease> {
    static void read(const Json& j, Ease& out, LoadContext& ctx);
};

}  // namespace engine
