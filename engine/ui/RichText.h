#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A label's rich-text markup: <color=name|#rrggbb|#rrggbbaa>...</color> colours its letters;
// <b>, <i> and <size=...> are dropped. Colours nest. A tag we do not know stays as text, and an
// unknown colour name leaves the letters in the label's own colour. The renderer and anything
// that measures text headless read the same plain letters from here.
class RichText {
public:
    struct Run {
        size_t begin = 0;            // first letter of `plain` it covers
        std::optional<Color> color;  // none: the label's own colour
    };
    std::string plain;
    std::vector<Run> runs;  // in order, the first at 0; each lasts until the next

    static RichText parse(std::string_view text);
    static std::string stripTags(std::string_view text) { return parse(text).plain; }
    static std::optional<Color> namedColor(std::string_view name);
    // The colour of plain[i].
    std::optional<Color> colorAt(size_t i) const;
};

}  // namespace engine
