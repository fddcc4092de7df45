/*
 * Builds a navigation mesh for its object's scene through NavMesh, on waking or on request.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"

namespace engine {

void NavMeshSurface::awake() {
    if (buildOnAwake) build();
}

bool NavMeshSurface::build() {
    return NavMesh::buildForScene(gameObject()->scene(), settings) != nullptr;
}

}  // namespace engine
