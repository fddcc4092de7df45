#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/nav/NavBuildSettings.h"

namespace engine {

// Put in an environment scene, it builds that scene's navigation mesh when the scene wakes, so
// the agents' start already finds it. The mesh goes when the scene unloads.
class NavMeshSurface : public Behaviour {
public:
    NavBuildSettings settings;
    bool buildOnAwake = true;

    static void bind(ClassInfo<NavMeshSurface>& c) {
        c.field("settings", &NavMeshSurface::settings)
            .field("buildOnAwake", &NavMeshSurface::buildOnAwake)
            .method("Build", &NavMeshSurface::build);
    }
    // Builds the mesh of this object's scene and makes it active; false when nothing walkable.
    bool build();

protected:
    void awake() override;
};

}  // namespace engine
