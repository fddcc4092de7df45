/*
 * Turns marked-up text into positioned lines and coloured pieces. place() strips the markup, has
 * wrap() split the plain text into spans of offsets, then stacks those spans by the alignment and
 * cuts each at the colour runs. Spans and runs index the same plain string, which is what lets
 * them be compared directly.
 */
#include "engine/render/TextLayout.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

#include "engine/ui/RichText.h"

namespace engine {

float TextLayout::width(std::string_view s) const {
    return font_->CalcTextSizeA(pixels_, FLT_MAX, 0, s.data(), s.data() + s.size()).x;
}

std::vector<TextLayout::Span> TextLayout::wrap(const std::string& text, float maxWidth) const {
    std::vector<Span> lines;
    // ImGui's wrap function takes a scale relative to the font's own size, not a pixel height.
    float scale = pixels_ / font_->FontSize;
    const char* base = text.data();
    size_t start = 0;
    // The test is <= so that a text ending in a newline still yields its last, empty line.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        const char* p = base + start;
        const char* end = base + (nl == std::string::npos ? text.size() : nl);
        // The body runs at least once, so a blank line gets an empty span and keeps its height.
        do {
            const char* cut =
                maxWidth > 0 ? font_->CalcWordWrapPositionA(scale, p, end, maxWidth) : end;
            // Without this step p would not advance and the loop would never end.
            if (cut == p && p < end) cut = p + 1;  // one character wider than the box
            const char* last = cut;
            while (last > p && last[-1] == ' ') --last;
            lines.push_back({size_t(p - base), size_t(last - base)});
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
    RichText rich = RichText::parse(text);
    std::vector<Span> spans = wrap(rich.plain, hi.x - lo.x);
    int a = int(alignment);
    // Value 5, for example, gives column 2 and row 1: right, middle.
    int column = a % 3, row = a / 3;  // 0 left / upper, 1 centre / middle, 2 right / lower
    float blockHeight = pixels_ * float(spans.size());
    float y = lo.y;
    if (row == 1) y = (lo.y + hi.y - blockHeight) * 0.5f;
    if (row == 2) y = hi.y - blockHeight;
    std::vector<Line> out;
    for (const Span& s : spans) {
        Line line;
        line.text = rich.plain.substr(s.begin, s.end - s.begin);
        float w = width(line.text);
        float x = column == 0 ? lo.x : column == 1 ? (lo.x + hi.x - w) * 0.5f : hi.x - w;
        line.position = {x, y};
        // Cut the line where a colour run starts inside it.
        size_t from = s.begin;
        for (size_t r = 0; r < rich.runs.size() && from < s.end; ++r) {
            // A run lasts until the next one begins, the last until the end of the text.
            size_t runEnd = r + 1 < rich.runs.size() ? rich.runs[r + 1].begin : rich.plain.size();
            // This run ended before the current line, or before the part still to be cut.
            if (runEnd <= from) continue;
            size_t to = std::min(runEnd, s.end);
            std::string piece = rich.plain.substr(from, to - from);
            // The offset is measured over the whole line up to the piece, colour changes included.
            float px = width(rich.plain.substr(s.begin, from - s.begin));
            line.pieces.push_back({std::move(piece), px, rich.runs[r].color});
            from = to;
        }
        out.push_back(std::move(line));
        y += pixels_;
    }
    return out;
}

}  // namespace engine
