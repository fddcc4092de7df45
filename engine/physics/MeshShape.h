#pragma once
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/core/Math.h"

namespace engine::detail {

// Bullet's triangle mesh reads the arrays in place, so they live in the shape with it.
struct MeshArrays {
    MeshArrays(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
               const Vec3& scale);
    std::vector<btScalar> points;  // x, y, z per vertex, scaled
    std::vector<int> triangles;
    btTriangleIndexVertexArray array;
};

class MeshShape : private MeshArrays, public btBvhTriangleMeshShape {
public:
    MeshShape(const std::vector<Vec3>& vertices, const std::vector<int>& indices, const Vec3& scale)
        : MeshArrays(vertices, indices, scale), btBvhTriangleMeshShape(&array, true) {}
};

}  // namespace engine::detail
