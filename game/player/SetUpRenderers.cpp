/*
 * Moves the game objects of a list of renderers to one layer. The two public methods choose the
 * number, by default 12 for the view model and 9 for the local body, and putOnLayer() does the
 * work.
 */
#include "game/player/SetUpRenderers.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"

void SetUpRenderers::bind(engine::ClassInfo<SetUpRenderers>& c) {
    c.field("renderers", &SetUpRenderers::renderers)
        .field("FPV_Renderer_LayerIndex", &SetUpRenderers::FPV_Renderer_LayerIndex)
        .field("TPV_Renderer_LOCAL_LayerIndex", &SetUpRenderers::TPV_Renderer_LOCAL_LayerIndex)
        .field("TPV_Renderer_REMOTE_LayerIndex", &SetUpRenderers::TPV_Renderer_REMOTE_LayerIndex)
        .field("shouldRender", &SetUpRenderers::shouldRender)
        .method("SetupViewWeaponRenderer", &SetUpRenderers::SetupViewWeaponRenderer)
        .method("SetupRenderer", &SetUpRenderers::SetupRenderer);
}

void SetUpRenderers::SetupViewWeaponRenderer() {
    putOnLayer(FPV_Renderer_LayerIndex);
}

void SetUpRenderers::SetupRenderer() {
    putOnLayer(TPV_Renderer_LOCAL_LayerIndex);
}

void SetUpRenderers::putOnLayer(int layer) {
    // With shouldRender off the objects keep the layer they have; empty entries in the list are
    // passed over.
    if (!shouldRender) return;
    for (const auto& r : renderers) {
        if (r) r->gameObject()->setLayer(layer);
    }
}
