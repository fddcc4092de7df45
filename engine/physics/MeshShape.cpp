/*
 * Copies mesh data into arrays that Bullet reads in place. The scale is multiplied into the
 * points, so a new scale takes a new shape.
 */
#include "engine/physics/MeshShape.h"

namespace engine::detail {

MeshArrays::MeshArrays(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                       const Vec3& scale)
    : triangles(indices) {
    points.reserve(vertices.size() * 3);
    for (const Vec3& v : vertices) {
        Vec3 s = v * scale;
        points.insert(points.end(), {s.x, s.y, s.z});
    }
    btIndexedMesh mesh;
    mesh.m_numTriangles = int(triangles.size() / 3);
    // This and m_vertexBase point into the vectors' storage, so neither vector may be resized
    // while the shape lives.
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(triangles.data());
    mesh.m_triangleIndexStride = 3 * sizeof(int);
    mesh.m_numVertices = int(vertices.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(points.data());
    mesh.m_vertexStride = 3 * sizeof(btScalar);
    array.addIndexedMesh(mesh, PHY_INTEGER);
}

}  // namespace engine::detail
