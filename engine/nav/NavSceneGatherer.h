#pragma once
#include <cstdint>

#include "engine/nav/NavGeometry.h"

namespace engine {

class Scene;
class GameObject;

// Collects a scene's static walkable geometry from its physics colliders, in world space.
// Taken: every enabled, non-trigger collider on an active object whose layer is in the mask,
// unless the object or an ancestor moves on its own (a Rigidbody, a CharacterController or a
// NavMeshAgent). Boxes give 12 triangles, mesh colliders their triangles, spheres and capsules
// their bounding boxes. Without the physics module it finds nothing.
class NavSceneGatherer {
public:
    static NavGeometry gather(Scene* scene, uint32_t layerMask = 0xFFFFFFFFu);
    static void gatherObject(GameObject* object, uint32_t layerMask, NavGeometry& out);
};

}  // namespace engine
