#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// World-space triangles to build a navigation mesh from. Either winding is accepted: a
// triangle counts as floor when its face is flat enough, whichever side it faces.
struct NavGeometry {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;  // three per triangle

    size_t triangleCount() const { return indices.size() / 3; }
    bool empty() const { return indices.size() < 3; }

    void addTriangle(const Vec3& a, const Vec3& b, const Vec3& c);
    // A horizontal rectangle centred on `center` (a ground plane).
    void addQuad(const Vec3& center, float sizeX, float sizeZ);
    // The box of `size` around `center` in local space, placed by `localToWorld`: 12 triangles.
    void addBox(const glm::mat4& localToWorld, const Vec3& center, const Vec3& size);
    // A triangle list in local space; triangles with an index out of range are skipped.
    void addMesh(const glm::mat4& localToWorld, const std::vector<Vec3>& localVertices,
                 const std::vector<uint32_t>& localIndices);
    void append(const NavGeometry& other);

    // Bounds of the referenced vertices; false when there is no triangle.
    bool bounds(Vec3& min, Vec3& max) const;
    // Same triangles, same hash: the key of the built-mesh cache.
    uint64_t hash() const;
};

}  // namespace engine
