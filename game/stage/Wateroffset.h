#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/RefField.h"
#include "engine/graphics/MeshRenderer.h"

// Scrolls its renderer's main texture sideways: running water.
class Wateroffset : public engine::Behaviour {
public:
    float speed = 0.1f;
    engine::Ref<engine::MeshRenderer> r;

    static void bind(engine::ClassInfo<Wateroffset>& c);

    void update() override;

protected:
    void awake() override;
};
