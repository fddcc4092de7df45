#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiTypes.h"

struct ImFont;

namespace engine {

// Lays a label out in a box (ImGui units, y down): rich-text tags (<b>, <i>, <color=...>,
// <size=...>) are dropped, lines break at newlines and wrap at word boundaries to the box's
// width, and the block is placed by the label's alignment. Text may spill out of the box.
class TextLayout {
public:
    struct Line {
        std::string text;
        Vec2 position;  // top-left of the line
    };
    TextLayout(ImFont* font, float pixels) : font_(font), pixels_(pixels) {}
    std::vector<Line> place(std::string_view text, Vec2 boxMin, Vec2 boxMax,
                            TextAnchor alignment) const;
    static std::string stripTags(std::string_view text);

private:
    std::vector<std::string> wrap(const std::string& text, float width) const;
    float width(std::string_view s) const;
    ImFont* font_;
    float pixels_;
};

}  // namespace engine
