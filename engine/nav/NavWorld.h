#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshCache.h"

namespace engine {

class NavMeshAgent;

// The navigation module's state: the one active mesh, its crowd and the agents on it. It moves
// the crowd in an AfterUpdate hook, drops the mesh when the scene it was built for unloads, and
// clears everything on Reset (the cache of built meshes survives).
class NavWorld {
public:
    static NavWorld& get();
    // Registers the component classes and the frame hooks, once.
    static void install();

    // Makes `mesh` the active one (null clears it); agents move over to it at once.
    // `sceneHandle` ties it to a scene: 0 keeps it until replaced.
    void setMesh(std::shared_ptr<const NavMeshData> mesh, int sceneHandle = 0);
    const NavMeshData* mesh() const { return mesh_.get(); }
    const std::shared_ptr<const NavMeshData>& meshShared() const { return mesh_; }
    NavCrowd* crowd() { return crowd_.get(); }
    NavMeshCache& cache() { return cache_; }
    int agentCount() const { return int(agents_.size()); }

    // One crowd step of `dt` seconds (the hook passes the frame's scaled deltaTime).
    void step(float dt);
    void clear();

    using SampleOverride = std::function<bool(const Vec3&, float, NavMeshHit&)>;
    void setSampleOverride(SampleOverride fn) { sampleOverride_ = std::move(fn); }
    const SampleOverride& sampleOverride() const { return sampleOverride_; }

private:
    friend class NavMeshAgent;
    NavWorld() = default;
    void add(NavMeshAgent* agent);
    void remove(NavMeshAgent* agent);
    // Puts the agent in the crowd near `feet`; false when the mesh is not near.
    bool attach(NavMeshAgent* agent, const Vec3& feet);
    void detach(NavMeshAgent* agent);
    void relocate(NavMeshAgent* agent, const Vec3& feet);
    void rebuildCrowd(int capacity);
    void placeWaiting();
    void dropUnloadedScene();
    template <class Fn>
    void forEachAgent(Fn&& fn);

    std::shared_ptr<const NavMeshData> mesh_;
    int sceneHandle_ = 0;
    std::unique_ptr<NavCrowd> crowd_;
    std::vector<Ref<NavMeshAgent>> agents_;
    NavMeshCache cache_;
    SampleOverride sampleOverride_;
    bool installed_ = false;
};

}  // namespace engine
