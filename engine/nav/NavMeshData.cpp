/*
 * Turns scene geometry into a tiled Detour mesh and answers nearest-point, path and ray queries on
 * it. build checks the settings, takes the bounds, lets several threads cut the tiles, joins them
 * on the calling thread and only then sets up the query object, which needs the finished mesh.
 * Paths and rays first snap their ends through nearestPoly, while samplePosition uses the growing
 * search of nearestExact. When a step of build fails it returns null, and the destructor frees
 * what was made so far.
 */
#include "engine/nav/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavTileBuilder.h"

namespace engine {

// The header names the type without including Detour. A Detour built with 64-bit references would
// also break the bit split below, so it must fail here.
static_assert(std::is_same_v<NavPolyRef, dtPolyRef>);

namespace {

constexpr int kQueryNodes = 4096;
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 512;
// At most 2^14 = 16384 tiles, which leaves 22 - 14 = 8 bits, or 256 polygons, per tile.
constexpr int kMaxTileBits = 14;
constexpr int kMaxBuildThreads = 4;
// Detour refuses a mesh with fewer than 10 salt bits, so 22 is the most that tiles and polygons
// can share.
constexpr int kRefBits = 22;  // tile + polygon bits; the rest of the 32 is the salt

// Sets `why` only on failure. The finite tests come first because a NaN would slip through the
// range comparisons, which are false for it.
bool usable(const NavBuildSettings& s, std::string& why) {
    auto finite = [](float v) { return std::isfinite(v); };
    if (!finite(s.cellSize) || s.cellSize < 0.01f)
        why = "cellSize must be at least 0.01";
    else if (!finite(s.cellHeight) || s.cellHeight < 0.01f)
        why = "cellHeight must be at least 0.01";
    else if (!finite(s.agentHeight) || s.agentHeight <= 0)
        why = "agentHeight must be positive";
    else if (!finite(s.agentRadius) || s.agentRadius < 0)
        why = "agentRadius must not be negative";
    else if (!finite(s.maxClimb) || s.maxClimb < 0)
        why = "maxClimb must not be negative";
    else if (!finite(s.maxSlope) || s.maxSlope < 0 || s.maxSlope >= 90)
        why = "maxSlope must be in [0, 90)";
    else if (s.tileSize < 16 || s.tileSize > 1024)
        why = "tileSize must be in [16, 1024]";
    else
        return true;
    return false;
}

// Smallest number of bits that can number n things: 35 gives 6, 1 gives 0.
int bitsFor(int n) {
    int bits = 0;
    while ((1 << bits) < n) ++bits;
    return bits;
}

Vec3 toVec(const float* p) {
    return {p[0], p[1], p[2]};
}

// Tiles are independent until they join the mesh, so a few threads cut them at once.
std::vector<NavTileData> buildAll(const NavTileBuilder& builder, int tw, int th) {
    const int count = tw * th;
    std::vector<NavTileData> tiles(static_cast<size_t>(count));
    std::atomic<int> next{0};
    auto work = [&] {
        // The atomic counter hands each index to one thread, so the threads write separate
        // elements and need no lock. Rows run along x: with tw = 3, index 7 is tile (1, 2).
        for (int i = next++; i < count; i = next++)
            tiles[size_t(i)] = builder.build(i % tw, i / tw);
    };
    // hardware_concurrency may report 0. The loop below then starts no thread and the calling
    // thread, which works too, builds the tiles alone.
    int threads = std::min({kMaxBuildThreads, count, int(std::thread::hardware_concurrency())});
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    return tiles;
}

// The polygon truly nearest a point among those a box query touches.
class NearestPoly : public dtPolyQuery {
public:
    NearestPoly(const dtNavMeshQuery& q, const Vec3& p) : q_(q), p_(p) {}
    // Detour may call this several times per query, in batches, so the best result lives in the
    // members. It also carries over from one box to the next in nearestExact.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float c[3];
            if (dtStatusFailed(q_.closestPointOnPoly(refs[i], &p_.x, c, nullptr))) continue;
            float d2 = glm::dot(toVec(c) - p_, toVec(c) - p_);
            if (d2 < best2) {
                best2 = d2;
                ref = refs[i];
                nearest = toVec(c);
            }
        }
    }
    float best2 = FLT_MAX;
    dtPolyRef ref = 0;
    Vec3 nearest{0};

private:
    const dtNavMeshQuery& q_;
    Vec3 p_;
};

void mixValue(uint64_t& h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}
uint64_t bitsOf(float f) {
    uint32_t u;
    static_assert(sizeof u == sizeof f);
    std::memcpy(&u, &f, sizeof u);
    return u;
}

}  // namespace

NavMeshData::NavMeshData() : filter_(std::make_unique<dtQueryFilter>()) {}

// Defined here because the unique_ptr needs the whole dtQueryFilter type to delete it. The query
// points at the mesh, so it goes first; either may still be null after a failed build.
NavMeshData::~NavMeshData() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

// A setting that changes the mesh must be mixed in here, or a cache lookup by this key could
// return a mesh built with other values. The mixing depends on order.
uint64_t NavMeshData::makeKey(const NavGeometry& geometry, const NavBuildSettings& s) {
    uint64_t h = geometry.hash();
    for (float f : {s.agentRadius, s.agentHeight, s.maxClimb, s.maxSlope, s.cellSize, s.cellHeight,
                    s.minRegionArea, s.mergeRegionArea, s.edgeMaxLength, s.edgeMaxError,
                    s.detailSampleDistance, s.detailSampleMaxError}) {
        mixValue(h, bitsOf(f));
    }
    mixValue(h, uint64_t(uint32_t(s.tileSize)));
    return h;
}

std::shared_ptr<NavMeshData> NavMeshData::build(const NavGeometry& geometry,
                                                const NavBuildSettings& settings) {
    std::string why;
    if (!usable(settings, why)) {
        Log::warning("NavMesh :: unusable build settings: " + why);
        return nullptr;
    }
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<NavMeshData> data(new NavMeshData());
    data->settings_ = settings;
    data->key_ = makeKey(geometry, settings);
    if (!geometry.bounds(data->min_, data->max_)) {
        Log::warning("NavMesh :: no geometry to build from");
        return nullptr;
    }
    if (!data->buildTiles(geometry)) return nullptr;
    data->query_ = dtAllocNavMeshQuery();
    if (!data->query_ || dtStatusFailed(data->query_->init(data->mesh_, kQueryNodes))) {
        Log::warning("NavMesh :: could not set up queries");
        return nullptr;
    }
    return data;
}

bool NavMeshData::buildTiles(const NavGeometry& geometry) {
    const float cs = settings_.cellSize;
    const int ts = settings_.tileSize;
    const int gw = std::max(1, int(std::ceil((max_.x - min_.x) / cs)));
    const int gh = std::max(1, int(std::ceil((max_.z - min_.z) / cs)));
    // Rounds up to whole tiles: 100 m at cellSize 0.25 is 400 cells, and with tileSize 64 that
    // makes (400 + 63) / 64 = 7 tiles. A flat extent still counts as one cell.
    const int tw = (gw + ts - 1) / ts, th = (gh + ts - 1) / ts;
    if (int64_t(tw) * th > (int64_t(1) << kMaxTileBits)) {
        Log::warning("NavMesh :: scene too large for " + std::to_string(tw * th) +
                     " tiles; raise tileSize or cellSize");
        return false;
    }
    if ((max_.y - min_.y) / settings_.cellHeight > float(RC_SPAN_MAX_HEIGHT)) {
        Log::warning("NavMesh :: scene taller than the voxel range; the top is cut off");
    }
    const int tileBits = bitsFor(tw * th);
    // Polygons get the bits the tiles leave over: 7 x 5 = 35 tiles take 6 bits, so 16 remain and a
    // tile may hold 65536 polygons.
    const int polyBits = kRefBits - tileBits;
    NavTileBuilder builder(geometry, settings_, min_, max_);

    dtNavMeshParams params{};
    rcVcopy(params.orig, &min_.x);
    params.tileWidth = params.tileHeight = builder.tileWorldSize();
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    mesh_ = dtAllocNavMesh();
    if (!mesh_ || dtStatusFailed(mesh_->init(&params))) {
        Log::warning("NavMesh :: could not set up the mesh");
        return false;
    }
    std::vector<NavTileData> tiles = buildAll(builder, tw, th);
    // Tiles join one at a time, since addTile changes the shared mesh and links each tile to its
    // neighbours.
    for (int i = 0; i < tw * th; ++i) {
        NavTileData& tile = tiles[size_t(i)];
        if (!tile.warning.empty())
            Log::warning("NavMesh :: tile " + std::to_string(i % tw) + "," +
                         std::to_string(i / tw) + ": " + tile.warning);
        if (!tile.data) continue;
        const auto* header = reinterpret_cast<const dtMeshHeader*>(tile.data);
        // Polygon numbers beyond maxPolys would not fit their bits in a reference. With
        // DT_TILE_FREE_DATA the mesh owns the data once addTile succeeds; until then it is ours,
        // so a dropped tile is freed here.
        if (header->polyCount > params.maxPolys ||
            dtStatusFailed(mesh_->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            Log::warning("NavMesh :: dropped tile " + std::to_string(i % tw) + "," +
                         std::to_string(i / tw));
            dtFree(tile.data);
        }
    }
    if (tileCount() == 0) {
        Log::warning("NavMesh :: nothing walkable in the geometry");
        return false;
    }
    return true;
}

int NavMeshData::tileCount() const {
    if (!mesh_) return 0;
    // Through a const pointer, as Detour's non-const getTile is private. The slot count is rounded
    // up to a power of two, so slots without a header are empty and get skipped.
    const dtNavMesh* m = mesh_;
    int n = 0;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* t = m->getTile(i);
        if (t && t->header) ++n;
    }
    return n;
}

int NavMeshData::polygonCount() const {
    if (!mesh_) return 0;
    const dtNavMesh* m = mesh_;
    int n = 0;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        const dtMeshTile* t = m->getTile(i);
        if (t && t->header) n += t->header->polyCount;
    }
    return n;
}

// Half sizes, with floors for small agents: radius 0.5 reaches 2 m sideways, radius 0.1 still
// reaches 1 m.
Vec3 NavMeshData::snapExtents() const {
    float h = std::max(1.f, settings_.agentRadius * 4);
    return {h, std::max(2.f, settings_.agentHeight), h};
}

NavPolyRef NavMeshData::nearestPoly(const Vec3& point, const Vec3& halfExtents,
                                    Vec3& nearest) const {
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) return 0;
    dtPolyRef ref = 0;
    float p[3];
    if (dtStatusFailed(query_->findNearestPoly(&point.x, &halfExtents.x, filter_.get(), &ref, p))) {
        return 0;
    }
    // Detour can succeed without finding a polygon; `nearest` is then left as it was.
    if (ref) nearest = toVec(p);
    return ref;
}

// Grows the search box until the best polygon found lies inside it: then nothing outside the
// box can be nearer. A huge distance (200 m) thus stays cheap when the mesh is close.
NavPolyRef NavMeshData::nearestExact(const Vec3& point, float maxDistance, Vec3& nearest) const {
    const Vec3 margin(1.f + settings_.agentHeight);
    // Clipping the box to the built bounds plus a margin keeps a large search from covering empty
    // space.
    const Vec3 lo = min_ - margin, hi = max_ + margin;
    float e = std::min(maxDistance, std::max(0.5f, settings_.cellSize * 4));
    NearestPoly q(*query_, point);
    for (;;) {
        Vec3 a = glm::max(point - Vec3(e), lo), b = glm::min(point + Vec3(e), hi);
        if (a.x <= b.x && a.y <= b.y && a.z <= b.z) {
            Vec3 center = (a + b) * 0.5f, half = (b - a) * 0.5f;
            query_->queryPolygons(&center.x, &half.x, filter_.get(), &q);
            // Anything outside the unclipped box is farther than e, so a hit within e is final. A
            // hit beyond e, in a corner of the box, may still be beaten, so the box grows: 0.5, 2,
            // 8, 32, 128, 200 for a 200 m limit and small cells.
            if (q.ref && q.best2 <= e * e) break;
        }
        if (e >= maxDistance) break;
        e = std::min(e * 4, maxDistance);
    }
    // The box reaches past the sphere at its corners: with a limit of 1, a point 0.9 away along
    // both x and z is 1.27 away and is refused.
    if (!q.ref || q.best2 > maxDistance * maxDistance) return 0;
    nearest = q.nearest;
    return q.ref;
}

bool NavMeshData::samplePosition(const Vec3& point, float maxDistance, NavMeshHit& out) const {
    out = NavMeshHit{};
    bool finite = std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
    // Written as a negation so that a NaN distance is refused too.
    if (!finite || !(maxDistance >= 0)) return false;
    // Keeps an infinite distance finite when it is squared.
    maxDistance = std::min(maxDistance, 1e6f);
    Vec3 nearest;
    if (!nearestExact(point, maxDistance, nearest)) return false;
    out.position = nearest;
    out.normal = {0, 1, 0};
    out.distance = glm::distance(point, nearest);
    out.hit = true;
    return true;
}

bool NavMeshData::calculatePath(const Vec3& from, const Vec3& to, NavPath& out) const {
    out.clear();
    Vec3 s, e;
    const Vec3 ext = snapExtents();
    dtPolyRef startRef = nearestPoly(from, ext, s), endRef = nearestPoly(to, ext, e);
    if (!startRef || !endRef) return false;
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int n = 0;
    dtStatus st = query_->findPath(startRef, endRef, &s.x, &e.x, filter_.get(), polys.data(), &n,
                                   kMaxPathPolys);
    if (dtStatusFailed(st) || n == 0) return false;
    // The search ends at the polygon nearest the goal when it cannot reach it. A route longer than
    // kMaxPathPolys is cut short and counts as partial too.
    const bool partial = polys[size_t(n - 1)] != endRef;
    Vec3 end = e;
    // The goal lies outside the polygons found, so the end moves to the closest point of the last
    // one.
    if (partial) query_->closestPointOnPoly(polys[size_t(n - 1)], &e.x, &end.x, nullptr);
    std::vector<float> pts(kMaxCorners * 3);
    int count = 0;
    st = query_->findStraightPath(&s.x, &end.x, polys.data(), n, pts.data(), nullptr, nullptr,
                                  &count, kMaxCorners);
    if (dtStatusFailed(st) || count == 0) return false;
    for (int i = 0; i < count; ++i) out.corners.push_back(toVec(&pts[size_t(i) * 3]));
    out.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return true;
}

bool NavMeshData::raycast(const Vec3& from, const Vec3& to, NavMeshHit& out) const {
    out = NavMeshHit{};
    Vec3 s;
    dtPolyRef startRef = nearestPoly(from, snapExtents(), s);
    if (!startRef) {  // off the mesh: blocked where it starts
        out.position = from;
        out.hit = true;
        return true;
    }
    float t = 0, normal[3] = {0, 0, 0};
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int n = 0;
    dtStatus st = query_->raycast(startRef, &s.x, &to.x, filter_.get(), &t, normal, polys.data(),
                                  &n, kMaxPathPolys);
    if (dtStatusFailed(st)) return false;
    // Detour gives t as a fraction of the line, and a huge value when nothing stops it. With t =
    // 0.25 a 10 m line ends 2.5 m along.
    const bool blocked = t <= 1.f;
    Vec3 p = blocked ? s + (to - s) * t : to;
    // The ray ignores heights, so y is taken from the last polygon it crossed.
    if (n > 0) query_->getPolyHeight(polys[size_t(n - 1)], &p.x, &p.y);
    out.position = p;
    out.normal = toVec(normal);
    // Measured from the snapped start, not from `from`.
    out.distance = glm::distance(s, p);
    out.hit = blocked;
    return blocked;
}

}  // namespace engine
