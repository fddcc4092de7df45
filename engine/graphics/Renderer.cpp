/*
 * Keeps a renderer registered with Graphics from enable to disable, and by default reports a
 * zero-size box at the object's position.
 */
#include "engine/graphics/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/graphics/Graphics.h"

namespace engine {

void Renderer::bind(ClassInfo<Renderer>& c) {
    c.field("material", &Renderer::material_);
}

Bounds Renderer::bounds() const {
    return {transform()->position(), Vec3(0)};
}

void Renderer::awake() {
    Graphics::install();
}
void Renderer::onEnable() {
    Graphics::add(this);
}
void Renderer::onDisable() {
    Graphics::remove(this);
}

}  // namespace engine
