#pragma once
#include <array>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace engine {

// The six planes of a view-projection matrix, for skipping what a camera cannot see.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const glm::mat4& viewProj);
    // False only when the box is wholly outside one plane.
    bool sees(const Bounds& b) const;

private:
    std::array<Vec4, 6> planes_{};
};

}  // namespace engine
