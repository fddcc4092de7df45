/*
 * Collects the solid colliders of a scene as the geometry a navigation mesh is built from. gather
 * walks down from the root objects, and gatherObject hands the colliders on wanted layers to
 * addCollider, which adds each as a box or as triangles to one shared NavGeometry. Spheres and
 * capsules become boxes that enclose them.
 */
#include "engine/nav/NavSceneGatherer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

// Things that move on their own carry their colliders (and their children's) with them.
bool movesOnItsOwn(const GameObject* go) {
    return go->getComponent<Rigidbody>() || go->getComponent<CharacterController>() ||
           go->getComponent<NavMeshAgent>();
}

void addSphere(const SphereCollider& s, NavGeometry& out) {
    float d = s.worldRadius() * 2;
    // Centre and radius are already in world space, so the matrix is the identity.
    out.addBox(glm::mat4(1.f), s.worldCenter(), Vec3(d));
}

// A box round the capsule, turned along its axis.
void addCapsule(const CapsuleCollider& c, NavGeometry& out) {
    Vec3 a, b;
    float r = 0;
    c.worldSegment(a, b, r);
    Vec3 axis = b - a;
    float length = glm::length(axis);
    // A capsule with almost no segment has no direction to normalise, so it stays unturned.
    Quat turn =
        length > 1e-5f ? math::fromToRotation(Vec3(0, 1, 0), axis / length) : Quat(1, 0, 0, 0);
    glm::mat4 m = glm::translate(glm::mat4(1.f), (a + b) * 0.5f) * glm::mat4_cast(turn);
    // The segment leaves out the round ends, so a radius is added at both: length 1 and radius 0.5
    // give a 1 x 2 x 1 box.
    out.addBox(m, Vec3(0), Vec3(2 * r, length + 2 * r, 2 * r));
}

void addMesh(const MeshCollider& mc, const glm::mat4& m, NavGeometry& out) {
    std::vector<uint32_t> indices;
    indices.reserve(mc.indices().size());
    // A negative index turns huge and is skipped with its triangle.
    for (int i : mc.indices()) indices.push_back(uint32_t(i));
    out.addMesh(m, mc.vertices(), indices);
}

void addCollider(const Collider& c, NavGeometry& out) {
    // Triggers block nothing, so they must not shape the mesh.
    if (!c.enabled() || c.isTrigger()) return;
    const glm::mat4 m = c.transform()->localToWorldMatrix();
    if (auto* box = dynamic_cast<const BoxCollider*>(&c))
        return out.addBox(m, box->center(), box->size());
    if (auto* mesh = dynamic_cast<const MeshCollider*>(&c)) return addMesh(*mesh, m, out);
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) return addSphere(*sphere, out);
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) return addCapsule(*capsule, out);
}

}  // namespace

NavGeometry NavSceneGatherer::gather(Scene* scene, uint32_t layerMask) {
    NavGeometry out;
    if (!scene) return out;
    for (GameObject* root : scene->rootObjects()) gatherObject(root, layerMask, out);
    return out;
}

// Walks by activeSelf rather than activeInHierarchy: a scene being loaded is not awake yet.
void NavSceneGatherer::gatherObject(GameObject* object, uint32_t layerMask, NavGeometry& out) {
    // Returning here drops the whole subtree, not just this object.
    if (!object || !object->activeSelf() || object->destroying() || movesOnItsOwn(object)) return;
    // The layer picks a mask bit, layer 3 being 8, and & 31 keeps the shift in range. An unwanted
    // layer skips only this object's colliders; its children are still visited and tested by their
    // own layers.
    if (layerMask & (1u << (object->layer() & 31))) {
        for (const Collider* c : object->getComponents<Collider>()) addCollider(*c, out);
    }
    for (Transform* child : object->transform()->children()) {
        gatherObject(child->gameObject(), layerMask, out);
    }
}

}  // namespace engine
