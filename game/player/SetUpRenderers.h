#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Renderer.h"

// Puts a body's renderers on the view-model layer or the local body layer, for the cameras'
// culling masks.
class SetUpRenderers : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Renderer>> renderers;
    int FPV_Renderer_LayerIndex = 12;
    int TPV_Renderer_LOCAL_LayerIndex = 9;
    int TPV_Renderer_REMOTE_LayerIndex = 11;
    bool shouldRender = true;

    static void bind(engine::ClassInfo<SetUpRenderers>& c);

    void SetupViewWeaponRenderer();
    void SetupRenderer();

private:
    void putOnLayer(int layer);
};
