/*
 * Holds a triangle mesh, checks it and builds its Bullet shape. New data comes in through setMesh,
 * which refreshes a collider already in the world or tries to add one that is not. createShape
 * returns null for empty or bad data. Bounds and closest point work on the world-space box, not on
 * the triangles.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshShape.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<int> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    if (inWorld()) return shapeChanged();
    // A mesh that was bad at enable may be good now.
    if (awakened() && isActiveAndEnabled()) detail::PhysicsWorld::get().addCollider(this);
}

bool MeshCollider::valid() const {
    // Seven indices fail here, since 7 % 3 leaves 1.
    if (indices_.empty() || indices_.size() % 3 != 0) return false;
    for (int i : indices_) {
        // With 4 vertices, index 3 passes and 4 fails.
        if (i < 0 || size_t(i) >= vertices_.size()) return false;
    }
    return true;
}

Bounds MeshCollider::bounds() const {
    // Without vertices, front() below would be undefined.
    if (vertices_.empty()) return {transform()->position(), Vec3(0)};
    glm::mat4 m = transform()->localToWorldMatrix();
    Vec3 first(m * Vec4(vertices_.front(), 1));
    // Grown from the first vertex, not from the origin, which would stretch the box of a distant
    // mesh.
    Bounds b{first, Vec3(0)};
    for (const Vec3& v : vertices_) b.encapsulate(Vec3(m * Vec4(v, 1)));
    return b;
}

Vec3 MeshCollider::closestPoint(const Vec3& position) const {
    return bounds().closestPoint(position);
}

std::unique_ptr<btCollisionShape> MeshCollider::createShape(const Vec3& scale) const {
    if (indices_.empty() && vertices_.empty()) return nullptr;  // nothing set yet: quietly out
    if (!valid()) {
        Log::error("MeshCollider :: " + gameObject()->name() + " : " +
                   std::to_string(indices_.size()) + " indices over " +
                   std::to_string(vertices_.size()) +
                   " vertices are not whole triangles in range; the mesh stays out of physics");
        return nullptr;
    }
    return std::make_unique<detail::MeshShape>(vertices_, indices_, scale);
}

}  // namespace engine
