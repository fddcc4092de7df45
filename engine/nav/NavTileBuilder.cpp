/*
 * Turns triangle geometry into Detour tile data, one grid cell at a time. The constructor flattens
 * the geometry into Recast's arrays, and markTriangles() adds an area and XZ bounds for each
 * triangle. build() then only reads these shared arrays and gives every call its own context and
 * buffers. cut() picks the triangles over a tile and its border and runs them through voxelize(),
 * polygonize() and pack(); a failure or an empty result in one of them ends the tile with no data.
 */
#include "engine/nav/NavTileBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

// The most vertices Detour accepts in a polygon; dtCreateNavMeshData refuses a larger nvp.
constexpr int kVertsPerPoly = 6;
// Must be non-zero: a Detour query filter skips polygons that share no bit with its include flags.
constexpr unsigned short kWalkFlag = 1;

// Recast reports its own failures (out of memory, too many vertices) through the context;
// they are kept for the building thread to log.
class BuildContext : public rcContext {
public:
    // Logging has to be on, since rcContext drops messages before doLog() when it is off.
    BuildContext() : rcContext(true) { enableTimer(false); }
    std::string errors;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category != RC_LOG_ERROR) return;
        if (!errors.empty()) errors += "; ";
        errors.append(msg, size_t(len));
    }
};

// One overload per Recast type, so a RecastPtr releases each object with the rcFree function that
// matches its rcAlloc.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

rcConfig makeConfig(const NavBuildSettings& s) {
    rcConfig c{};
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.maxSlope;
    // World sizes become whole voxels, rounded against the agent: height and radius go up, climb
    // goes down. With cells 0.25 high, a height of 1.9 gives 7.6, so 8 voxels, and a climb of 0.4
    // gives 1.6, so 1. Recast needs a walkable height of at least 3.
    c.walkableHeight = std::max(3, int(std::ceil(s.agentHeight / c.ch)));
    c.walkableClimb = std::max(0, int(std::floor(s.maxClimb / c.ch)));
    c.walkableRadius = std::max(0, int(std::ceil(s.agentRadius / c.cs)));
    c.maxEdgeLen = std::max(0, int(s.edgeMaxLength / c.cs));
    c.maxSimplificationError = std::max(0.f, s.edgeMaxError);
    // Region sizes are areas, so they are divided by the area of a cell: 2 square units with 0.25
    // cells are 32 cells.
    c.minRegionArea = std::max(0, int(s.minRegionArea / (c.cs * c.cs)));
    c.mergeRegionArea = std::max(0, int(s.mergeRegionArea / (c.cs * c.cs)));
    c.maxVertsPerPoly = kVertsPerPoly;
    c.tileSize = s.tileSize;
    // The border has to be wider than the erosion radius, or a wall just outside the tile would
    // not push back the floor inside it. With a tileSize of 64 and a radius of 2 cells the border
    // is 5 and the grid 74 cells wide, which must match the bounds cut() sets.
    c.borderSize = c.walkableRadius + 3;
    c.width = c.height = c.tileSize + c.borderSize * 2;
    // The setting counts cells: 6 with 0.25 cells samples every 1.5 units. Below 0.9 the distance
    // becomes 0, which turns height sampling off inside polygons.
    c.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : c.cs * s.detailSampleDistance;
    c.detailSampleMaxError = c.ch * std::max(0.f, s.detailSampleMaxError);
    return c;
}

// Voxels of the triangles, filtered to where an agent fits and eroded by its radius, split
// into regions.
RecastPtr<rcCompactHeightfield> voxelize(rcContext& ctx, const rcConfig& cfg,
                                         const std::vector<float>& verts,
                                         const std::vector<int>& tris,
                                         const std::vector<unsigned char>& areas) {
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch)) {
        return nullptr;
    }
    if (!rcRasterizeTriangles(&ctx, verts.data(), int(verts.size() / 3), tris.data(), areas.data(),
                              int(areas.size()), *solid, cfg.walkableClimb)) {
        return nullptr;
    }
    // The filters edit the spans in place, so order matters. The first makes low obstacles on
    // walkable floor walkable again; run last, it could restore spans the other two had ruled out.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    // The chain stops at the first failure, and each step needs the one before: the distance field
    // is measured on the eroded area, and the regions grow from the distance field.
    if (!chf ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        return nullptr;
    }
    return chf;
}

// Region outlines to convex polygons, plus the detail mesh that carries their true heights.
bool polygonize(rcContext& ctx, const rcConfig& cfg, rcCompactHeightfield& chf, rcPolyMesh& pmesh,
                rcPolyMeshDetail& dmesh) {
    RecastPtr<rcContourSet> cset(rcAllocContourSet());
    // No contours means the tile has no walkable region. That is a normal empty result, so nothing
    // is logged for it.
    if (!cset || !rcBuildContours(&ctx, chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) ||
        cset->nconts == 0) {
        return false;
    }
    if (!rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, pmesh) || pmesh.npolys == 0)
        return false;
    if (!rcBuildPolyMeshDetail(&ctx, pmesh, chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               dmesh)) {
        return false;
    }
    // Polygon indices are 16 bits wide with 0xffff reserved as "no vertex", and Detour refuses
    // such a mesh without a message, so the reason is logged here.
    if (pmesh.nverts >= 0xffff) {
        ctx.log(RC_LOG_ERROR, "too many vertices in a tile; use a smaller tileSize");
        return false;
    }
    // Recast leaves the flags for its caller to fill in; left at zero, the polygons would be
    // invisible to queries.
    for (int i = 0; i < pmesh.npolys; ++i) {
        pmesh.flags[i] = pmesh.areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    }
    return true;
}

// Recast puts a floor on top of its voxel, one cell height above a flat surface: the tile is
// lowered by that much so agents stand on the ground, not above it.
NavTileData pack(const rcConfig& cfg, const NavBuildSettings& s, int tx, int tz,
                 const rcPolyMesh& pmesh, rcPolyMeshDetail& dmesh) {
    // Detail vertices are world-space floats and are moved one by one. Polygon vertices are voxel
    // offsets from bmin, so lowering params.bmin[1] below moves them by the same amount; the two
    // must stay in step.
    for (int i = 0; i < dmesh.nverts; ++i) dmesh.verts[i * 3 + 1] -= cfg.ch;
    dtNavMeshCreateParams params{};
    params.verts = pmesh.verts;
    params.vertCount = pmesh.nverts;
    params.polys = pmesh.polys;
    params.polyAreas = pmesh.areas;
    params.polyFlags = pmesh.flags;
    params.polyCount = pmesh.npolys;
    params.nvp = pmesh.nvp;
    params.detailMeshes = dmesh.meshes;
    params.detailVerts = dmesh.verts;
    params.detailVertsCount = dmesh.nverts;
    params.detailTris = dmesh.tris;
    params.detailTriCount = dmesh.ntris;
    // Detour wants these three in world units, not the voxel counts held in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    params.tileX = tx;
    // Detour names its two grid axes x and y; the second one is world z here.
    params.tileY = tz;
    params.tileLayer = 0;
    rcVcopy(params.bmin, pmesh.bmin);
    rcVcopy(params.bmax, pmesh.bmax);
    params.bmin[1] -= cfg.ch;
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    NavTileData out;
    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) return {};
    return out;
}

}  // namespace

// Copies the geometry into flat arrays, so it is not needed after construction. The config is
// shared by all tiles and leaves its bounds unset; cut() fills them in on a copy.
NavTileBuilder::NavTileBuilder(const NavGeometry& geometry, const NavBuildSettings& settings,
                               const Vec3& min, const Vec3& max)
    : settings_(settings),
      config_(std::make_unique<rcConfig>(makeConfig(settings))),
      min_(min),
      max_(max) {
    verts_.reserve(geometry.vertices.size() * 3);
    for (const Vec3& v : geometry.vertices) verts_.insert(verts_.end(), {v.x, v.y, v.z});
    const size_t nv = geometry.vertices.size();
    // An incomplete triple at the end is ignored, so 7 indices give 2 triangles. Triangles with an
    // index out of range are dropped, because markTriangles() and Recast look vertices up
    // unchecked.
    for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
        uint32_t a = geometry.indices[i], b = geometry.indices[i + 1], c = geometry.indices[i + 2];
        if (a >= nv || b >= nv || c >= nv) continue;
        tris_.insert(tris_.end(), {int(a), int(b), int(c)});
    }
    markTriangles();
}

// Defined here because the header only declares rcConfig, and unique_ptr needs the full type to
// delete it.
NavTileBuilder::~NavTileBuilder() = default;

float NavTileBuilder::tileWorldSize() const {
    return float(config_->tileSize) * config_->cs;
}

// Walkable by slope alone, on either face; Recast's own test only looks at the upper face.
void NavTileBuilder::markTriangles() {
    // The up part of a unit normal is the cosine of the slope: 1 for a floor, 0 for a wall. A
    // maxSlope of 45 degrees therefore asks for at least 0.707.
    const float minUp = std::cos(settings_.maxSlope * 3.14159265f / 180.f);
    const size_t nt = tris_.size() / 3;
    // Triangles left with the null area are still rasterised, so steep ones act as obstacles
    // instead of vanishing.
    areas_.assign(nt, RC_NULL_AREA);
    triBounds_.resize(nt);
    for (size_t t = 0; t < nt; ++t) {
        const float* p[3];
        for (int k = 0; k < 3; ++k) p[k] = &verts_[size_t(tris_[t * 3 + k]) * 3];
        Vec3 a(p[0][0], p[0][1], p[0][2]), b(p[1][0], p[1][1], p[1][2]),
            c(p[2][0], p[2][1], p[2][2]);
        Vec3 n = glm::cross(b - a, c - a);
        float len = glm::length(n);
        // The length test keeps degenerate triangles from dividing by zero; they stay unwalkable.
        if (len > 1e-12f && std::abs(n.y) / len >= minUp) areas_[t] = RC_WALKABLE_AREA;
        triBounds_[t] = {std::min({a.x, b.x, c.x}), std::min({a.z, b.z, c.z}),
                         std::max({a.x, b.x, c.x}), std::max({a.z, b.z, c.z})};
    }
}

// Compares XZ bounds only, as a tile spans the full height. Touching counts, and a triangle whose
// box overlaps but which itself misses the tile is harmless, since Recast clips it.
std::vector<int> NavTileBuilder::trianglesIn(float minX, float minZ, float maxX, float maxZ) const {
    std::vector<int> out;
    for (size_t t = 0; t < triBounds_.size(); ++t) {
        const TriBounds& b = triBounds_[t];
        if (b.maxX < minX || b.minX > maxX || b.maxZ < minZ || b.minZ > maxZ) continue;
        out.push_back(int(t));
    }
    return out;
}

NavTileData NavTileBuilder::build(int tx, int tz) const {
    BuildContext ctx;
    NavTileData out = cut(tx, tz, ctx);
    if (!out.data) out.warning = std::move(ctx.errors);
    return out;
}

NavTileData NavTileBuilder::cut(int tx, int tz, rcContext& ctx) const {
    rcConfig cfg = *config_;
    const float tileWorld = tileWorldSize();
    const float border = float(cfg.borderSize) * cfg.cs;
    // With min_.x at 0, tiles 16 wide and a border of 1.25, tile 1 reaches from 14.75 to 33.25.
    cfg.bmin[0] = min_.x + float(tx) * tileWorld - border;
    cfg.bmin[1] = min_.y;
    cfg.bmin[2] = min_.z + float(tz) * tileWorld - border;
    cfg.bmax[0] = min_.x + float(tx + 1) * tileWorld + border;
    cfg.bmax[1] = max_.y;
    cfg.bmax[2] = min_.z + float(tz + 1) * tileWorld + border;

    std::vector<int> picked = trianglesIn(cfg.bmin[0], cfg.bmin[2], cfg.bmax[0], cfg.bmax[2]);
    if (picked.empty()) return {};
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    tris.reserve(picked.size() * 3);
    areas.reserve(picked.size());
    // Only indices and areas are copied, in the same order; the vertex array is passed whole, so
    // the indices stay valid.
    for (int t : picked) {
        const int* tri = &tris_[size_t(t) * 3];
        tris.insert(tris.end(), tri, tri + 3);
        areas.push_back(areas_[size_t(t)]);
    }
    auto chf = voxelize(ctx, cfg, verts_, tris, areas);
    if (!chf) return {};
    RecastPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
    RecastPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!pmesh || !dmesh || !polygonize(ctx, cfg, *chf, *pmesh, *dmesh)) return {};
    return pack(cfg, settings_, tx, tz, *pmesh, *dmesh);
}

}  // namespace engine
