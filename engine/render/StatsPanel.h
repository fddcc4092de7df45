#pragma once
#include "engine/render/SceneRenderer.h"

namespace engine {

// A small Dear ImGui panel (F3) with the frame rate and what the last frame drew.
class StatsPanel {
public:
    void toggle() { visible_ = !visible_; }
    bool visible() const { return visible_; }
    void draw(const SceneRenderer::Stats& stats, int uiItems);

private:
    bool visible_ = false;
};

}  // namespace engine
