#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"

struct rcConfig;
class rcContext;

namespace engine {

// Detour data of one tile, allocated with dtAlloc: whoever takes it frees it (the mesh does,
// once the tile is added with DT_TILE_FREE_DATA).
struct NavTileData {
    unsigned char* data = nullptr;
    int size = 0;
    std::string warning;  // why the tile came out empty, when Recast said so
};

// Cuts the tiles of a navigation mesh out of triangle geometry with Recast. Every tile
// rasterises the triangles that overlap it plus a border, so neighbouring tiles meet exactly.
class NavTileBuilder {
public:
    NavTileBuilder(const NavGeometry& geometry, const NavBuildSettings& settings, const Vec3& min,
                   const Vec3& max);
    ~NavTileBuilder();

    // Tile (tx, tz) of the grid starting at `min`; empty when nothing walkable lies in it.
    // Safe to call from several threads at once.
    NavTileData build(int tx, int tz) const;
    float tileWorldSize() const;

private:
    struct TriBounds {
        float minX, minZ, maxX, maxZ;
    };
    NavTileData cut(int tx, int tz, rcContext& ctx) const;
    void markTriangles();
    std::vector<int> trianglesIn(float minX, float minZ, float maxX, float maxZ) const;

    NavBuildSettings settings_;
    std::unique_ptr<rcConfig> config_;
    Vec3 min_, max_;
    std::vector<float> verts_;
    std::vector<int> tris_;
    std::vector<unsigned char> areas_;
    std::vector<TriBounds> triBounds_;
};

}  // namespace engine
