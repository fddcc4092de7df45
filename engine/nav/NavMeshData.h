#pragma once
#include <cstdint>
#include <memory>

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavPath.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

using NavPolyRef = unsigned int;  // Detour's polygon reference (32-bit build)

// A built navigation mesh (Detour tiles) and the queries on it. Built once, then read-only;
// queries share one search object, so use a mesh from one thread.
class NavMeshData {
public:
    // Null (and a log line) when the settings are unusable or nothing in the geometry is walkable.
    static std::shared_ptr<NavMeshData> build(const NavGeometry& geometry,
                                              const NavBuildSettings& settings = {});
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    const NavBuildSettings& settings() const { return settings_; }
    // Hash of the geometry and settings it was built from.
    uint64_t key() const { return key_; }
    int tileCount() const;
    int polygonCount() const;
    Vec3 boundsMin() const { return min_; }
    Vec3 boundsMax() const { return max_; }

    // Nearest point of the mesh within maxDistance of `point`.
    bool samplePosition(const Vec3& point, float maxDistance, NavMeshHit& out) const;
    // Corners of the shortest path; true for a complete or partial path. Both ends are snapped
    // to the mesh within snapExtents().
    bool calculatePath(const Vec3& from, const Vec3& to, NavPath& out) const;
    // Walks a straight line over the mesh (heights ignored) from `from` toward `to`. True when
    // a border stops it; out.position is then where, else the end of the line.
    bool raycast(const Vec3& from, const Vec3& to, NavMeshHit& out) const;

    // How far from the mesh agents, destinations and path ends may be and still snap onto it.
    Vec3 snapExtents() const;
    // The polygon nearest `point` inside the box of half size `halfExtents` (0 when none).
    NavPolyRef nearestPoly(const Vec3& point, const Vec3& halfExtents, Vec3& nearest) const;

    // For the crowd.
    dtNavMesh* detourMesh() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    const dtQueryFilter* filter() const { return filter_.get(); }

    static uint64_t makeKey(const NavGeometry& geometry, const NavBuildSettings& settings);

private:
    NavMeshData();
    bool buildTiles(const NavGeometry& geometry);
    NavPolyRef nearestExact(const Vec3& point, float maxDistance, Vec3& nearest) const;

    NavBuildSettings settings_;
    uint64_t key_ = 0;
    Vec3 min_{0}, max_{0};
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
};

}  // namespace engine
