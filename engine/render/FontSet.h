#pragma once
#include <string>
#include <vector>

#include <imgui.h>

namespace engine {

// DejaVu Sans baked into Dear ImGui's font atlas at a few sizes (Latin and Cyrillic). UI text
// picks the baked size nearest above what it needs and scales it down, so letters stay sharp
// from small labels to big titles. Call load() before the ImGui backend builds its textures.
class FontSet {
public:
    // False when the font file is missing (ImGui's own font then stands in). The letters of
    // `otherScripts` that the font lacks come from `fallback`, merged into every size, when
    // that file is there.
    bool load(const char* file, const char* fallback = nullptr,
              const std::string& otherScripts = {});
    // The font to draw `pixels`-high text with.
    ImFont* pick(float pixels) const;

private:
    struct Baked {
        float size;
        ImFont* font;
    };
    std::vector<Baked> fonts_;
    ImVector<ImWchar> otherRanges_;  // the atlas reads them when it is built
};

}  // namespace engine
