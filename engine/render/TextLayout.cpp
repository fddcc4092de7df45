/*
 * Turns a tagged label into positioned lines in three steps. stripTags removes the known tags,
 * wrap cuts what is left into lines that fit, and place measures each line to align it. Wrapping
 * and measuring share the one font and size given to the constructor, so a size tag changes
 * neither.
 */
#include "engine/render/TextLayout.h"

#include <imgui.h>

#include <array>
#include <cfloat>

namespace engine {

namespace {
constexpr std::array<std::string_view, 4> kTags{"b", "i", "color", "size"};

// The length of a tag starting at text[i] ('<'), or 0 when it is not one we know.
size_t tagLength(std::string_view text, size_t i) {
    size_t close = text.find('>', i);
    if (close == std::string_view::npos) return 0;
    std::string_view inner = text.substr(i + 1, close - i - 1);
    // Drops the slash of a closing tag; with the cut at the equals sign below, /color and
    // color=red both reduce to color.
    if (!inner.empty() && inner[0] == '/') inner.remove_prefix(1);
    std::string_view name = inner.substr(0, inner.find('='));
    for (std::string_view t : kTags) {
        if (name == t) return close - i + 1;
    }
    return 0;
}
}  // namespace

std::string TextLayout::stripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            if (size_t n = tagLength(text, i)) {
                // Lands on the closing bracket, and the loop's ++i steps past it: for a
                // 3-character tag at 4, i becomes 6 and reading resumes at 7.
                i += n - 1;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

float TextLayout::width(std::string_view s) const {
    return font_->CalcTextSizeA(pixels_, FLT_MAX, 0, s.data(), s.data() + s.size()).x;
}

std::vector<std::string> TextLayout::wrap(const std::string& text, float maxWidth) const {
    std::vector<std::string> lines;
    // CalcWordWrapPositionA wants a factor of the font's own size, not pixels: 24 over a 16-pixel
    // font gives 1.5.
    float scale = pixels_ / font_->FontSize;
    size_t start = 0;
    // The test includes start == size, so empty text, or text ending in a newline, still yields an
    // empty line.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view para(text.data() + start, (nl == std::string::npos ? text.size() : nl) - start);
        const char* p = para.data();
        const char* end = para.data() + para.size();
        do {
            const char* cut = maxWidth > 0 ? font_->CalcWordWrapPositionA(scale, p, end, maxWidth)
                                           : end;
            // Without this step p would never advance and the loop would not end.
            if (cut == p && p < end) cut = p + 1;  // one character wider than the box
            std::string line(p, cut);
            while (!line.empty() && line.back() == ' ') line.pop_back();
            lines.push_back(std::move(line));
            p = cut;
            while (p < end && *p == ' ') ++p;
        } while (p < end);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

std::vector<TextLayout::Line> TextLayout::place(std::string_view text, Vec2 lo, Vec2 hi,
                                                TextAnchor alignment) const {
    std::vector<std::string> lines = wrap(stripTags(text), hi.x - lo.x);
    int a = int(alignment);
    int column = a % 3, row = a / 3;  // 0 left / upper, 1 centre / middle, 2 right / lower
    float blockHeight = pixels_ * float(lines.size());
    float y = lo.y;
    // Two lines of 20 in a box from 0 to 100 start at 30; a block taller than the box starts above
    // lo.y.
    if (row == 1) y = (lo.y + hi.y - blockHeight) * 0.5f;
    if (row == 2) y = hi.y - blockHeight;
    std::vector<Line> out;
    for (std::string& s : lines) {
        float w = width(s);
        float x = column == 0 ? lo.x : column == 1 ? (lo.x + hi.x - w) * 0.5f : hi.x - w;
        out.push_back({std::move(s), {x, y}});
        y += pixels_;
    }
    return out;
}

}  // namespace engine
