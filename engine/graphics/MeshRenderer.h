#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"

namespace engine {

class GameObject;

// Draws a mesh with its material: a built-in shape ("Cube", "Sphere", "Capsule", "Cylinder",
// "Plane", "Quad") or a mesh registered by name. An unknown name draws nothing but still has
// the bounds of a unit cube, so placement code keeps working.
class MeshRenderer : public Renderer {
public:
    static void bind(ClassInfo<MeshRenderer>& c);

    const std::string& mesh() const { return mesh_; }
    void setMesh(std::string name) { mesh_ = std::move(name); }
    void setMesh(PrimitiveType type) { mesh_ = primitiveName(type); }
    std::optional<PrimitiveType> primitive() const { return primitiveFromName(mesh_); }
    // The geometry to draw, or null for an unknown name.
    const Mesh* meshData() const;
    Bounds localBounds() const;
    Bounds bounds() const override;

private:
    std::string mesh_ = "Cube";
    mutable std::shared_ptr<const Mesh> named_;  // keeps a looked-up named mesh alive
};

// A new object named after the shape (or `name`) with a MeshRenderer showing it.
GameObject* createPrimitive(PrimitiveType type, std::string name = {});

}  // namespace engine
