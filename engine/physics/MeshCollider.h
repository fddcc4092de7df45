#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Triangle geometry for ground and scenery: vertices in the object's local space and three
// indices per triangle. It never joins a rigid body's compound: without one it is static, with
// one it rides along, following the transform. A mesh has no inside; rays see its front faces.
// An empty mesh stays out of the world; bad data (indices not in threes or out of range) too,
// with a log line.
class MeshCollider : public Collider {
public:
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    void setMesh(std::vector<Vec3> vertices, std::vector<int> indices);
    int triangleCount() const { return int(indices_.size() / 3); }
    bool valid() const;

    Bounds bounds() const override;
    Vec3 closestPoint(const Vec3& position) const override;  // on the bounds
    bool contains(const Vec3&) const override { return false; }
    std::unique_ptr<btCollisionShape> createShape(const Vec3& scale) const override;
    bool joinsBody() const override { return false; }

    static void bind(ClassInfo<MeshCollider>& c) {
        c.inherits<Collider>()
            .field("vertices", &MeshCollider::vertices_)
            .field("indices", &MeshCollider::indices_);
    }

private:
    std::vector<Vec3> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
