#pragma once
#include <functional>
#include <memory>

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavPath.h"

namespace engine {

class Scene;

// The one active navigation mesh and the queries on it. The stage loads one environment at a
// time, so one mesh is enough: building another replaces it, and agents move over to the new
// one where they stand.
class NavMesh {
public:
    // Registers NavMeshAgent and NavMeshSurface for data files and hooks the module into the
    // frame; idempotent. Agents and builds call it too; an app loading agents from files calls
    // it before the first load.
    static void install();

    // Builds (or takes from the cache) the mesh of these triangles and makes it active. Null,
    // with a log line and the old mesh kept, when nothing walkable comes out.
    static std::shared_ptr<const NavMeshData> build(const NavGeometry& geometry,
                                                    const NavBuildSettings& settings = {});
    // The same from the colliders of a loaded scene (see NavSceneGatherer); the mesh is
    // dropped again when that scene unloads.
    static std::shared_ptr<const NavMeshData> buildForScene(Scene* scene,
                                                            const NavBuildSettings& settings = {});
    static void setActive(std::shared_ptr<const NavMeshData> mesh);
    static const NavMeshData* active();
    static void clear();

    // Queries on the active mesh; without one they fail (raycast reports a block at the start).
    static bool samplePosition(const Vec3& point, float maxDistance, NavMeshHit& out);
    static bool calculatePath(const Vec3& from, const Vec3& to, NavPath& out);
    static bool raycast(const Vec3& from, const Vec3& to, NavMeshHit& out);

    // Tests stand in for the mesh's sampling (say, failing a set number of times); cleared on
    // Reset or with an empty function.
    using SampleOverride =
        std::function<bool(const Vec3& point, float maxDistance, NavMeshHit& out)>;
    static void setSampleOverride(SampleOverride fn);
};

}  // namespace engine
