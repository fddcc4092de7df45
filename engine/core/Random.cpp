/*
 * Draws every number from one shared generator with a fixed starting seed, so the same calls in
 * the same order repeat their results. Points in the sphere and circle come from rejection: draw
 * in the enclosing box, and retry if outside.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

std::mt19937_64& Random::engine() {
    static std::mt19937_64 e(20261226);
    return e;
}

void Random::seed(uint64_t seed) {
    engine().seed(seed);
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int64_t> d(min, int64_t(max) - 1);
    return int(d(engine()));
}

float Random::range(float min, float max) {
    // Written as a negation so that a NaN bound also gives min.
    if (!(max > min)) return min;
    // Draw on a fine integer grid so both ends can come up.
    constexpr uint64_t kSteps = 1u << 24;
    // Every integer up to 2^24 is exact in a float, so k converts without rounding.
    uint64_t k = std::uniform_int_distribution<uint64_t>(0, kSteps)(engine());
    return min + (max - min) * (float(k) / float(kSteps));
}

float Random::value() {
    return range(0.f, 1.f);
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        Vec3 p(range(-1.f, 1.f), range(-1.f, 1.f), range(-1.f, 1.f));
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

Vec2 Random::insideUnitCircle() {
    for (;;) {
        Vec2 p(range(-1.f, 1.f), range(-1.f, 1.f));
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

Vec3 Random::onUnitSphere() {
    for (;;) {
        Vec3 p = insideUnitSphere();
        float l = glm::length(p);
        // Points very near the centre are redrawn, as dividing by a tiny length would exaggerate
        // the grid's coarseness.
        if (l > 1e-3f) return p / l;
    }
}

Quat Random::rotation() {
    return math::euler(range(0.f, 360.f), range(0.f, 360.f), range(0.f, 360.f));
}

}  // namespace engine
