#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiTypes.h"

struct ImFont;

namespace engine {

// Lays a label out in a box (ImGui units, y down): the rich-text markup is read by RichText
// (colour runs kept, the other tags dropped), lines break at newlines and wrap at word
// boundaries to the box's width, and the block is placed by the label's alignment. Text may
// spill out of the box.
class TextLayout {
public:
    struct Piece {
        std::string text;
        float x = 0;                 // from the line's left edge
        std::optional<Color> color;  // none: the label's own colour
    };
    struct Line {
        std::string text;
        Vec2 position;              // top-left of the line
        std::vector<Piece> pieces;  // the line cut where its colour changes
    };
    TextLayout(ImFont* font, float pixels) : font_(font), pixels_(pixels) {}
    std::vector<Line> place(std::string_view text, Vec2 boxMin, Vec2 boxMax,
                            TextAnchor alignment) const;

private:
    struct Span {
        size_t begin, end;  // letters of the plain text
    };
    std::vector<Span> wrap(const std::string& text, float width) const;
    float width(std::string_view s) const;
    ImFont* font_;
    float pixels_;
};

}  // namespace engine
