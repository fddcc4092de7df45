#pragma once
#include "engine/core/Math.h"

namespace engine {

// One live particle, in world space.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    Color color{};
    float size = 1;
    float age = 0;
    float lifetime = 1;
    float remainingLifetime() const { return lifetime - age; }
};

}  // namespace engine
