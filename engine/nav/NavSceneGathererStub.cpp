// Built instead of NavSceneGatherer.cpp when there is no physics module: no colliders, no
// geometry, so buildForScene fails with a log line.
#include "engine/core/Log.h"
#include "engine/nav/NavSceneGatherer.h"

namespace engine {

NavGeometry NavSceneGatherer::gather(Scene*, uint32_t) {
    Log::warning("NavMesh :: built without physics; a scene has no colliders to build from");
    return {};
}

void NavSceneGatherer::gatherObject(GameObject*, uint32_t, NavGeometry&) {}

}  // namespace engine
