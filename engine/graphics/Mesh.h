#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace engine {

// Built-in shapes, sized like the usual editor primitives: cube 1 x 1 x 1; sphere of diameter
// 1; capsule and cylinder 1 wide and 2 tall; plane 10 x 10 facing up; quad 1 x 1 facing -Z
// (toward a camera that looks along +Z at it).
enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

// The round shapes (sphere, capsule, cylinder) come at three details, 0 the finest: a shape
// small on the screen is drawn with fewer triangles and looks the same.
constexpr int kPrimitiveDetails = 3;

std::optional<PrimitiveType> primitiveFromName(std::string_view name);
const char* primitiveName(PrimitiveType type);

// Triangles in the object's own space, wound so that (b - a) x (c - a) points out of the
// surface (seen from outside, front faces run clockwise on the screen).
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;
    Bounds bounds;

    // The shared geometry of a built-in shape, at a detail (0 the finest; the flat shapes are
    // the same at every detail).
    static const Mesh& primitive(PrimitiveType type, int detail = 0);
    // Meshes registered by name (generated content, tests); null when unknown.
    static std::shared_ptr<const Mesh> named(std::string_view name);
    static void registerNamed(std::string name, std::shared_ptr<const Mesh> mesh);
    void computeBounds();
};

}  // namespace engine
