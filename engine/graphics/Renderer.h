#pragma once
#include "engine/core/Bounds.h"
#include "engine/core/ClassInfo.h"
#include "engine/graphics/Material.h"

namespace engine {

// Something the cameras draw: a mesh, a line, a trail. Disabling the component hides it; its
// object's layer decides which cameras see it.
class Renderer : public Behaviour {
public:
    static void bind(ClassInfo<Renderer>& c);

    Material& material() { return material_; }
    const Material& material() const { return material_; }
    void setMaterial(const Material& m) { material_ = m; }
    // The world-space box around what is drawn.
    virtual Bounds bounds() const;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    Material material_;
};

}  // namespace engine
