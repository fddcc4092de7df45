/*
 * Static entry point for building, activating and querying the navigation mesh; it holds no state,
 * since the active mesh, the cache and the sampling override belong to NavWorld. Both build calls
 * turn geometry and settings into a cache key, take the cached mesh or build one, and activate the
 * result only if it is not null.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Scene.h"
#include "engine/nav/NavSceneGatherer.h"
#include "engine/nav/NavWorld.h"

namespace engine {

namespace {

std::shared_ptr<const NavMeshData> buildCached(const NavGeometry& geometry,
                                               const NavBuildSettings& settings) {
    NavMeshCache& cache = NavWorld::get().cache();
    if (auto hit = cache.find(NavMeshData::makeKey(geometry, settings))) return hit;
    std::shared_ptr<const NavMeshData> mesh = NavMeshData::build(geometry, settings);
    cache.put(mesh);
    return mesh;
}

}  // namespace

void NavMesh::install() {
    NavWorld::install();
}

std::shared_ptr<const NavMeshData> NavMesh::build(const NavGeometry& geometry,
                                                  const NavBuildSettings& settings) {
    install();
    auto mesh = buildCached(geometry, settings);
    if (mesh) NavWorld::get().setMesh(mesh);
    return mesh;
}

std::shared_ptr<const NavMeshData> NavMesh::buildForScene(Scene* scene,
                                                          const NavBuildSettings& settings) {
    install();
    if (!scene) return nullptr;
    // The colliders are gathered at every call, because the key depends on the geometry; a cache
    // hit saves only the build.
    auto mesh = buildCached(NavSceneGatherer::gather(scene, settings.layerMask), settings);
    if (mesh) NavWorld::get().setMesh(mesh, scene->handle());
    return mesh;
}

void NavMesh::setActive(std::shared_ptr<const NavMeshData> mesh) {
    install();
    // No scene handle is passed, so this mesh is not tied to a scene as one from buildForScene()
    // is.
    NavWorld::get().setMesh(std::move(mesh));
}

const NavMeshData* NavMesh::active() {
    return NavWorld::get().mesh();
}

void NavMesh::clear() {
    NavWorld::get().setMesh(nullptr);
}

bool NavMesh::samplePosition(const Vec3& point, float maxDistance, NavMeshHit& out) {
    NavWorld& w = NavWorld::get();
    // The override comes first and works without a mesh; `out` reaches it exactly as the caller
    // left it.
    if (w.sampleOverride()) return w.sampleOverride()(point, maxDistance, out);
    // Cleared here so that a call without a mesh does not leave an earlier hit in `out`.
    out = NavMeshHit{};
    return w.mesh() && w.mesh()->samplePosition(point, maxDistance, out);
}

bool NavMesh::calculatePath(const Vec3& from, const Vec3& to, NavPath& out) {
    out.clear();
    const NavMeshData* mesh = NavWorld::get().mesh();
    return mesh && mesh->calculatePath(from, to, out);
}

bool NavMesh::raycast(const Vec3& from, const Vec3& to, NavMeshHit& out) {
    if (const NavMeshData* mesh = NavWorld::get().mesh()) return mesh->raycast(from, to, out);
    out = NavMeshHit{};
    out.position = from;
    // True means blocked, so a caller that takes false for a clear line is held back when there is
    // no mesh.
    out.hit = true;
    return true;
}

void NavMesh::setSampleOverride(SampleOverride fn) {
    install();
    NavWorld::get().setSampleOverride(std::move(fn));
}

}  // namespace engine
