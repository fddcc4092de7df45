#include "engine/render/RadialFill.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr float kEps = 1e-5f;

// Where a ray from c (inside or on the unit square) at `degrees` leaves the square.
Vec2 edgePoint(Vec2 c, float degrees) {
    Vec2 d(std::cos(degrees * math::kDeg2Rad), std::sin(degrees * math::kDeg2Rad));
    float t = 1e9f;
    for (int i = 0; i < 2; ++i) {
        if (d[i] > kEps) t = std::min(t, (1 - c[i]) / d[i]);
        if (d[i] < -kEps) t = std::min(t, -c[i] / d[i]);
    }
    return glm::clamp(c + d * t, Vec2(0), Vec2(1));
}

float wrap360(float a) {
    a = std::fmod(a, 360.f);
    return a < 0 ? a + 360.f : a;
}

struct Pivot {
    Vec2 centre;
    float inward;  // the direction, in degrees, into the square from the pivot
    float span;    // the full sweep
};

Pivot pivotFor(FillMethod method, int origin) {
    origin = ((origin % 4) + 4) % 4;
    static const std::array<Vec2, 4> corners{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
    static const std::array<float, 4> cornerIn{45, -45, -135, 135};
    static const std::array<Vec2, 4> edges{Vec2(0.5f, 0), Vec2(0, 0.5f), Vec2(0.5f, 1),
                                           Vec2(1, 0.5f)};
    static const std::array<float, 4> edgeIn{90, 0, -90, 180};
    static const std::array<float, 4> centreOut{-90, 0, 90, 180};  // bottom, right, top, left
    switch (method) {
        case FillMethod::Radial90:
            return {corners[size_t(origin)], cornerIn[size_t(origin)], 90};
        case FillMethod::Radial180:
            return {edges[size_t(origin)], edgeIn[size_t(origin)], 180};
        default:
            return {Vec2(0.5f), centreOut[size_t(origin)], 360};
    }
}

}  // namespace

std::vector<Vec2> RadialFill::fan(FillMethod method, int origin, float amount, bool clockwise) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0) return {};
    Pivot p = pivotFor(method, origin);
    // Radial360 starts on its origin direction; the partial ones start on one side of it.
    float dir = clockwise ? -1.f : 1.f;
    float start = p.span >= 360 ? p.inward : p.inward - dir * p.span * 0.5f;
    float sweep = p.span * amount;
    std::vector<float> steps{0};
    for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        Vec2 d = corner - p.centre;
        if (glm::length(d) < kEps) continue;
        float rel = wrap360(dir * (std::atan2(d.y, d.x) * math::kRad2Deg - start));
        if (rel > 1e-3f && rel < sweep - 1e-3f) steps.push_back(rel);
    }
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweep);
    std::vector<Vec2> out{p.centre};
    for (float s : steps) out.push_back(edgePoint(p.centre, start + dir * s));
    return out;
}

}  // namespace engine
