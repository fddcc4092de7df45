#pragma once
#include <vector>

struct ImFont;

namespace engine {

// DejaVu Sans baked into Dear ImGui's font atlas at a few sizes (Latin and Cyrillic). UI text
// picks the baked size nearest above what it needs and scales it down, so letters stay sharp
// from small labels to big titles. Call load() before the ImGui backend builds its textures.
class FontSet {
public:
    // False when the font file is missing (ImGui's own font then stands in).
    bool load(const char* file);
    // The font to draw `pixels`-high text with.
    ImFont* pick(float pixels) const;

private:
    struct Baked {
        float size;
        ImFont* font;
    };
    std::vector<Baked> fonts_;
};

}  // namespace engine
