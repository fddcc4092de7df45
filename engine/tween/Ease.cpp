/*
 * Turns a tween's linear progress into eased progress and reads the choice of curve from data. The
 * bounce cases all go through one helper, mirrored or halved as needed. Names are matched exactly
 * by parseEase, which the data reader uses for strings.
 */
#include "engine/tween/Ease.h"

#include <algorithm>

namespace engine {
namespace {

// Four parabolas: n equals d squared, so the first arc reaches 1 at t = 1/d, and the second starts
// there, dipping to 0.75 at 1.5/d.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float applyEase(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InBounce:
            return 1 - outBounce(1 - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            // Each half is a bounce at half size: t = 0.25 gives (1 - outBounce(0.5)) / 2, about
            // 0.117.
            return t < 0.5f ? (1 - outBounce(1 - 2 * t)) * 0.5f : (1 + outBounce(2 * t - 1)) * 0.5f;
    }
    return t;
}

std::optional<Ease> parseEase(std::string_view n) {
    if (n == "linear") return Ease::Linear;
    if (n == "inQuad") return Ease::InQuad;
    if (n == "outQuad") return Ease::OutQuad;
    if (n == "inOutQuad") return Ease::InOutQuad;
    if (n == "inBounce") return Ease::InBounce;
    if (n == "outBounce") return Ease::OutBounce;
    if (n == "inOutBounce") return Ease::InOutBounce;
    return std::nullopt;
}

void FieldIO<Ease>::read(const Json& j, Ease& out, LoadContext& ctx) {
    if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() <= int(Ease::InOutBounce)) {
        return void(out = Ease(j.get<int>()));
    }
    if (j.is_string()) {
        if (auto e = parseEase(j.get<std::string>())) return void(out = *e);
    }
    // out keeps its value when the number is out of range or the name unknown.
    ctx.error("unknown ease: " + j.dump());
}

}  // namespace engine
