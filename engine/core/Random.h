#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The one seedable random source. Integer ranges exclude the maximum; float ranges include it.
class Random {
public:
    static void seed(uint64_t seed);
    // [min, max); an empty range (max <= min) gives min.
    static int range(int min, int max);
    // [min, max]
    static float range(float min, float max);
    static float value();  // [0, 1]
    static Vec3 insideUnitSphere();
    static Vec2 insideUnitCircle();
    static Vec3 onUnitSphere();
    static Quat rotation();
    template <class T>
    static const T& pick(const std::vector<T>& items) {
        return items[size_t(range(0, int(items.size())))];
    }
    static std::mt19937_64& engine();
};

}  // namespace engine
