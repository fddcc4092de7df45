/*
 * Generates the built-in shapes and keeps a table of meshes registered by name. A Builder appends
 * vertices and triangles for one shape, with every triangle turned to agree with its normals. All
 * shapes at all details are built together on the first request for a primitive, then handed out
 * by reference. Named meshes are separate and shared by pointer.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace engine {

namespace {

// Round shapes at each detail: segments around, rings pole to pole.
constexpr std::array<int, kPrimitiveDetails> kSegmentsAt{24, 12, 8};
// Even counts put a row exactly on the equator, at rings / 2, where roundBody() splits a capsule.
constexpr std::array<int, kPrimitiveDetails> kRingsAt{16, 8, 6};

// Collects one shape. Vertices go in first, because triangle() reads their positions and normals
// by index.
struct Builder {
    Mesh m;
    int segments = kSegmentsAt[0], rings = kRingsAt[0];
    uint32_t vertex(Vec3 p, Vec3 n, Vec2 uv) {
        m.positions.push_back(p);
        m.normals.push_back(n);
        m.uvs.push_back(uv);
        return uint32_t(m.positions.size() - 1);
    }
    // Keeps the outward rule whatever order the shape code produced.
    void triangle(uint32_t a, uint32_t b, uint32_t c) {
        const auto& p = m.positions;
        Vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
        Vec3 n = m.normals[a] + m.normals[b] + m.normals[c];
        // The summed normals stand for outward. Corners (0,0,0), (1,0,0), (0,1,0) wind towards +Z,
        // so with normals along -Z, as on the Quad, b and c are swapped.
        if (glm::dot(face, n) < 0) std::swap(b, c);
        m.indices.insert(m.indices.end(), {a, b, c});
    }
    void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    // A flat face centred at `centre`, spanned by half-axes u and v.
    void face(Vec3 centre, Vec3 u, Vec3 v, Vec3 n) {
        uint32_t a = vertex(centre - u - v, n, {0, 0});
        uint32_t b = vertex(centre + u - v, n, {1, 0});
        uint32_t c = vertex(centre + u + v, n, {1, 1});
        uint32_t d = vertex(centre - u + v, n, {0, 1});
        quad(a, b, c, d);
    }
    // A sphere of radius r whose two halves are pulled `stretch` apart (a capsule when
    // stretch > 0): rows of vertices from the top pole down, the equator doubled when stretched,
    // with a seam duplicated for the texture.
    void roundBody(float r, float stretch) {
        struct Row {
            float phi, lift;
        };
        std::vector<Row> rows;
        for (int i = 0; i <= rings; ++i) {
            float phi = math::kPi * float(i) / rings;
            // A sphere has one equator row. A capsule gets two at the same angle, lifted by
            // +stretch and -stretch, and the band between them becomes its straight side: 16 rings
            // give 17 rows for a sphere and 18 for a capsule.
            bool upper = i < rings / 2 || (i == rings / 2 && stretch > 0);
            rows.push_back({phi, upper ? stretch : -stretch});
            if (i == rings / 2 && stretch > 0) rows.push_back({phi, -stretch});
        }
        uint32_t first = uint32_t(m.positions.size());
        for (size_t row = 0; row < rows.size(); ++row) {
            float y = std::cos(rows[row].phi), sr = std::sin(rows[row].phi);
            for (int seg = 0; seg <= segments; ++seg) {
                float th = 2 * math::kPi * float(seg) / segments;
                Vec3 n(sr * std::cos(th), y, sr * std::sin(th));
                vertex(n * r + Vec3(0, rows[row].lift, 0), n,
                       {float(seg) / segments, 1 - float(row) / float(rows.size() - 1)});
            }
        }
        for (size_t row = 0; row + 1 < rows.size(); ++row) {
            for (int seg = 0; seg < segments; ++seg) {
                // Each row holds segments + 1 vertices, so b lies directly below a: with 24
                // segments, 25 further on.
                uint32_t a = first + uint32_t(row * (segments + 1) + size_t(seg));
                uint32_t b = a + segments + 1;
                // All vertices of a pole row share one point, so the top and bottom bands need one
                // triangle per segment; the other would have no area.
                if (row != 0) triangle(a, a + 1, b);
                if (row + 2 != rows.size()) triangle(a + 1, b + 1, b);
            }
        }
    }
    // An open tube of radius r from y0 to y1 with outward normals.
    void tube(float r, float y0, float y1) {
        uint32_t first = uint32_t(m.positions.size());
        // The last column repeats the first position with u = 1. Joining back to column 0 instead
        // would squeeze the whole texture backwards into the last strip.
        for (int seg = 0; seg <= segments; ++seg) {
            float th = 2 * math::kPi * float(seg) / segments;
            Vec3 n(std::cos(th), 0, std::sin(th));
            vertex(n * r + Vec3(0, y0, 0), n, {float(seg) / segments, 0});
            vertex(n * r + Vec3(0, y1, 0), n, {float(seg) / segments, 1});
        }
        for (int seg = 0; seg < segments; ++seg) {
            uint32_t a = first + uint32_t(seg * 2);
            // Vertices alternate bottom and top, so a and a + 1 form one edge and a + 2 and a + 3
            // the next.
            quad(a, a + 1, a + 3, a + 2);
        }
    }
    // A flat disc of radius r at height y facing along n.
    void disc(float r, float y, Vec3 n) {
        uint32_t centre = vertex({0, y, 0}, n, {0.5f, 0.5f});
        uint32_t first = uint32_t(m.positions.size());
        for (int seg = 0; seg <= segments; ++seg) {
            float th = 2 * math::kPi * float(seg) / segments;
            Vec2 c(std::cos(th), std::sin(th));
            vertex({c.x * r, y, c.y * r}, n, c * 0.5f + Vec2(0.5f));
        }
        for (int seg = 0; seg < segments; ++seg) {
            triangle(centre, first + uint32_t(seg), first + uint32_t(seg) + 1);
        }
    }
};

Mesh cube() {
    Builder b;
    const std::array<Vec3, 3> axes{Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
    for (int i = 0; i < 3; ++i) {
        // The other two axes span the face: for i = 0 the normal is X and the half-axes are Y and
        // Z. Each face has its own four corners, 24 in all, so edges stay sharp.
        Vec3 n = axes[size_t(i)], u = axes[size_t((i + 1) % 3)] * 0.5f,
             v = axes[size_t((i + 2) % 3)] * 0.5f;
        b.face(n * 0.5f, u, v, n);
        b.face(-n * 0.5f, u, v, -n);
    }
    return b.m;
}

// Uses detail as an array index unchecked; primitive() passes only valid ones. Cubes, planes and
// quads come out the same at every detail.
Mesh build(PrimitiveType type, int detail) {
    Builder b;
    b.segments = kSegmentsAt[size_t(detail)];
    b.rings = kRingsAt[size_t(detail)];
    switch (type) {
        case PrimitiveType::Cube:
            return cube();
        case PrimitiveType::Sphere:
            b.roundBody(0.5f, 0);
            break;
        case PrimitiveType::Capsule:
            // Radius 0.5 with halves moved 0.5 each way reaches from y = -1 to 1, the same height
            // as the cylinder.
            b.roundBody(0.5f, 0.5f);
            break;
        case PrimitiveType::Cylinder:
            b.tube(0.5f, -1, 1);
            // The caps have their own rim vertices, as their normals point along Y while the
            // tube's point sideways.
            b.disc(0.5f, 1, {0, 1, 0});
            b.disc(0.5f, -1, {0, -1, 0});
            break;
        case PrimitiveType::Plane:
            b.face({0, 0, 0}, {5, 0, 0}, {0, 0, 5}, {0, 1, 0});
            break;
        case PrimitiveType::Quad:
            b.face({0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
            break;
    }
    return b.m;
}

// Must stay in the order of PrimitiveType's values, since both name lookups convert between index
// and enum by a cast.
constexpr std::array<const char*, 6> kNames{"Cube",     "Sphere", "Capsule",
                                            "Cylinder", "Plane",  "Quad"};

std::map<std::string, std::shared_ptr<const Mesh>, std::less<>>& namedMeshes() {
    static std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> m;
    return m;
}

}  // namespace

std::optional<PrimitiveType> primitiveFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) return PrimitiveType(i);
    }
    return std::nullopt;
}

const char* primitiveName(PrimitiveType type) {
    return kNames[size_t(type)];
}

const Mesh& Mesh::primitive(PrimitiveType type, int detail) {
    // Built once and kept for the rest of the run, so returned references stay valid.
    static const std::array<std::array<Mesh, 6>, kPrimitiveDetails> all = [] {
        std::array<std::array<Mesh, 6>, kPrimitiveDetails> a;
        for (size_t d = 0; d < a.size(); ++d) {
            for (size_t i = 0; i < a[d].size(); ++i) {
                a[d][i] = build(PrimitiveType(i), int(d));
                a[d][i].computeBounds();
            }
        }
        return a;
    }();
    // Out-of-range details fall back to the nearest end: -1 gives the finest, too large a number
    // the coarsest.
    return all[size_t(std::clamp(detail, 0, kPrimitiveDetails - 1))][size_t(type)];
}

// Null for an unknown name. The caller shares ownership, so its mesh survives a later registration
// under the same name.
std::shared_ptr<const Mesh> Mesh::named(std::string_view name) {
    auto it = namedMeshes().find(name);
    return it == namedMeshes().end() ? nullptr : it->second;
}

void Mesh::registerNamed(std::string name, std::shared_ptr<const Mesh> mesh) {
    namedMeshes().insert_or_assign(std::move(name), std::move(mesh));
}

void Mesh::computeBounds() {
    if (positions.empty()) return void(bounds = {});
    // Starting from the first point rather than zero keeps the origin out of the box: x values of
    // 2 and 3 give 2..3, not 0..3.
    Vec3 lo = positions[0], hi = positions[0];
    for (const Vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds = Bounds::fromMinMax(lo, hi);
}

}  // namespace engine
