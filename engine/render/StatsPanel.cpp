/*
 * Shows frame rate and renderer counts in a small ImGui window, and must be called within an ImGui
 * frame.
 */
#include "engine/render/StatsPanel.h"

#include <imgui.h>

namespace engine {

void StatsPanel::draw(const SceneRenderer::Stats& stats, int uiItems) {
    if (!visible_) return;
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.6f);
    // The window's close button clears visible_, so later calls return early. End() is needed even
    // when the window is collapsed.
    ImGui::Begin("Stats", &visible_,
                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoFocusOnAppearing);
    ImGuiIO& io = ImGui::GetIO();
    ImGui::Text("%.1f fps (%.2f ms)", io.Framerate, 1000.f / io.Framerate);
    ImGui::Text("cameras %d  meshes %d  culled %d", stats.cameras, stats.meshes, stats.culled);
    ImGui::Text("particles %d  ui items %d", stats.particles, uiItems);
    ImGui::End();
}

}  // namespace engine
