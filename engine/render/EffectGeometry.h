#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

class ParticleSystem;

// Turns particles and polylines into camera-facing quads.
class EffectGeometry {
public:
    // Each particle a square of its size facing the camera (right and up of the view).
    static void particles(SpriteBatch& batch, const ParticleSystem& system, const Vec3& right,
                          const Vec3& up);
    // A strip through the points, its width and colour blended from the first to the last.
    static void strip(SpriteBatch& batch, const std::vector<Vec3>& points, float startWidth,
                      float endWidth, const Color& startColor, const Color& endColor,
                      const Vec3& eye);
};

}  // namespace engine
