#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class NavPathStatus { Complete, Partial, Invalid };

// A path on the mesh as its corners, start and end included. A partial path ends at the point
// nearest the goal that can be reached.
struct NavPath {
    std::vector<Vec3> corners;
    NavPathStatus status = NavPathStatus::Invalid;

    float length() const;
    void clear() {
        corners.clear();
        status = NavPathStatus::Invalid;
    }
};

}  // namespace engine
