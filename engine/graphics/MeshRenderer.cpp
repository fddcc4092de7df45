/*
 * Looks up geometry by the stored mesh name on every call, built-in shapes before registered
 * meshes, and turns its local box into a world-space one.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

void MeshRenderer::bind(ClassInfo<MeshRenderer>& c) {
    c.inherits<Renderer>().field("mesh", &MeshRenderer::mesh_);
}

const Mesh* MeshRenderer::meshData() const {
    if (auto p = primitive()) return &Mesh::primitive(*p);
    // The member holds the reference, so the raw pointer returned stays valid until this
    // renderer's next lookup.
    named_ = Mesh::named(mesh_);
    return named_.get();
}

Bounds MeshRenderer::localBounds() const {
    const Mesh* m = meshData();
    return m ? m->bounds : Bounds{Vec3(0), Vec3(0.5f)};
}

Bounds MeshRenderer::bounds() const {
    Bounds local = localBounds();
    glm::mat4 world = transform()->localToWorldMatrix();
    Bounds out{Vec3(world * Vec4(local.center, 1)), Vec3(0)};
    // The bits of i pick the signs: 5 gives +x, -y, +z. Under rotation any corner may be the
    // outermost.
    for (int i = 0; i < 8; ++i) {
        Vec3 corner =
            local.center + local.extents * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        out.encapsulate(Vec3(world * Vec4(corner, 1)));
    }
    return out;
}

GameObject* createPrimitive(PrimitiveType type, std::string name) {
    GameObject* go = GameObject::create(name.empty() ? primitiveName(type) : std::move(name));
    go->addComponent<MeshRenderer>()->setMesh(type);
    return go;
}

}  // namespace engine
