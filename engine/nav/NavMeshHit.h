#pragma once
#include "engine/core/Math.h"

namespace engine {

// The answer of a mesh query: where it landed and how far that is from where it started.
// For a ray on the mesh, `normal` is the normal of the border edge it stopped at.
struct NavMeshHit {
    Vec3 position{0};
    Vec3 normal{0};
    float distance = 0;
    bool hit = false;
};

}  // namespace engine
