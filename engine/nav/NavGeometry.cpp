/*
 * Collects triangles from planes, boxes, meshes and other collections into one vertex list and one
 * index list, then measures and hashes them. Each adding method notes the vertex count before it
 * pushes, so its indices are shifted onto its own vertices. Both lists are public and can be
 * filled directly, which is why bounds() checks indices again.
 */
#include "engine/nav/NavGeometry.h"

#include <cstring>
#include <limits>

namespace engine {

namespace {

Vec3 place(const glm::mat4& m, const Vec3& p) {
    // The 1 in w makes the matrix's translation count.
    return Vec3(m * glm::vec4(p, 1.f));
}

// FNV-1a over raw bytes: cheap, and good enough to tell scenes apart.
void mix(uint64_t& h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        // The order matters: FNV-1a mixes the byte in before multiplying. The product wraps at 64
        // bits by design.
        h ^= p[i];
        h *= 1099511628211ull;
    }
}

}  // namespace

void NavGeometry::addTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    auto base = uint32_t(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void NavGeometry::addQuad(const Vec3& center, float sizeX, float sizeZ) {
    float hx = sizeX * 0.5f, hz = sizeZ * 0.5f;
    auto base = uint32_t(vertices.size());
    // Sizes 4 and 2 give the x, z corners (-2,-1), (-2,1), (2,1), (2,-1); both triangles share the
    // diagonal from the first to the third and face up.
    vertices.insert(vertices.end(), {center + Vec3(-hx, 0, -hz), center + Vec3(-hx, 0, hz),
                                     center + Vec3(hx, 0, hz), center + Vec3(hx, 0, -hz)});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void NavGeometry::addBox(const glm::mat4& localToWorld, const Vec3& center, const Vec3& size) {
    Vec3 h = size * 0.5f;
    auto base = uint32_t(vertices.size());
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks a side: i = 5 is binary 101, so +x, -y, +z.
        Vec3 corner((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        // The centre is added in local space, so the matrix rotates and scales it along with the
        // corner.
        vertices.push_back(place(localToWorld, center + corner));
    }
    // Two triangles per face; corner index bits are x, y, z.
    static const uint32_t kFaces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6},
                                           {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5},
                                           {0, 1, 5}, {0, 5, 4}, {2, 6, 7}, {2, 7, 3}};
    for (const auto& f : kFaces) {
        indices.insert(indices.end(), {base + f[0], base + f[1], base + f[2]});
    }
}

void NavGeometry::addMesh(const glm::mat4& localToWorld, const std::vector<Vec3>& localVertices,
                          const std::vector<uint32_t>& localIndices) {
    auto base = uint32_t(vertices.size());
    for (const Vec3& v : localVertices) vertices.push_back(place(localToWorld, v));
    const size_t n = localVertices.size();
    // One or two leftover indices at the end are ignored: seven indices make two triangles.
    for (size_t i = 0; i + 2 < localIndices.size(); i += 3) {
        uint32_t a = localIndices[i], b = localIndices[i + 1], c = localIndices[i + 2];
        // Tested before the base is added; afterwards a bad index could land on a vertex that
        // another call appends later.
        if (a >= n || b >= n || c >= n) continue;
        indices.insert(indices.end(), {base + a, base + b, base + c});
    }
}

void NavGeometry::append(const NavGeometry& other) {
    // With 4 vertices present, index 2 of `other` becomes 6. `other` must be a different object,
    // since these lists grow while it is read.
    auto base = uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (uint32_t i : other.indices) indices.push_back(base + i);
}

bool NavGeometry::bounds(Vec3& min, Vec3& max) const {
    // The box starts inside out, so the first vertex sets both ends. It stays that way when the
    // result is false.
    min = Vec3(std::numeric_limits<float>::max());
    max = -min;
    bool any = false;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            if (indices[i + k] >= vertices.size()) continue;
            const Vec3& v = vertices[indices[i + k]];
            min = glm::min(min, v);
            max = glm::max(max, v);
            any = true;
        }
    }
    return any;
}

uint64_t NavGeometry::hash() const {
    uint64_t h = 14695981039346656037ull;
    uint64_t counts[2] = {vertices.size(), indices.size()};
    // The counts go in first, so equal bytes split differently between the two lists hash
    // differently. Vertex and index order count too.
    mix(h, counts, sizeof counts);
    if (!vertices.empty()) mix(h, vertices.data(), vertices.size() * sizeof(Vec3));
    if (!indices.empty()) mix(h, indices.data(), indices.size() * sizeof(uint32_t));
    return h;
}

}  // namespace engine
