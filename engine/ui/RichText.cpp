/*
 * Splits marked-up text into plain characters and a list of colour runs in one pass. Colour tags
 * push and pop a stack whose top colours the text that follows; the other known tags are removed
 * and leave no trace in the runs. Anything that is not a well-formed known tag stays in the text
 * as written. Runs start at 0, begin at rising byte offsets into plain, and neighbours differ in
 * colour, which colorAt relies on to find the colour of a character.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::string_view, 4> kTags{"b", "i", "color", "size"};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return 10 + c - 'a';
    if (c >= 'A' && c <= 'F') return 10 + c - 'A';
    return -1;
}

// Takes # with six or eight hex digits; without the last two, alpha stays 1. The index i / 2 maps
// positions 1, 3, 5, 7 to channels 0 to 3, so #FF8000 gives 1, about 0.502, 0 and alpha 1.
std::optional<Color> hexColor(std::string_view s) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 1; i + 1 < s.size(); i += 2) {
        int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v[i / 2] = float(hi * 16 + lo) / 255.f;
    }
    return Color{v[0], v[1], v[2], v[3]};
}

// Strips one matching pair of quotes; a lone or mismatched quote stays. The result is a view into
// the same characters.
std::string_view unquoted(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

}  // namespace

std::optional<Color> RichText::namedColor(std::string_view name) {
    name = unquoted(name);
    // A malformed hex value gives no colour and is not tried as a name.
    if (!name.empty() && name[0] == '#') return hexColor(name);
    static const std::pair<std::string_view, Color> kNames[] = {
        {"black", {0, 0, 0, 1}},         {"white", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
        {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},        {"cyan", {0, 1, 1, 1}},
        {"aqua", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
        {"orange", {1, 0.647f, 0, 1}},   {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"brown", {0.647f, 0.165f, 0.165f, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},  {"silver", {0.753f, 0.753f, 0.753f, 1}},
    };
    std::string lower(name);
    // Folds ASCII letters only, so the result does not depend on the locale.
    for (char& c : lower) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const auto& [n, c] : kNames) {
        if (lower == n) return c;
    }
    return std::nullopt;
}

// For a<color=red>b</color>c, plain is abc and the runs begin at 0 with no colour, at 1 with red
// and at 2 with no colour.
RichText RichText::parse(std::string_view text) {
    RichText out;
    out.plain.reserve(text.size());
    out.runs.push_back({0, std::nullopt});
    std::vector<std::optional<Color>> stack;
    auto colourNow = [&] { return stack.empty() ? std::optional<Color>() : stack.back(); };
    auto startRun = [&] {
        std::optional<Color> c = colourNow();
        Run& last = out.runs.back();
        if (last.begin == out.plain.size()) {
            last.color = c;  // nothing drawn in the last run yet: change it in place
            // Drops a run that became equal to its neighbour: in a<color=red></color>b the empty
            // red run at 1 turns back to no colour and is removed, leaving one run.
            if (out.runs.size() > 1 && out.runs[out.runs.size() - 2].color == c)
                out.runs.pop_back();
        } else if (last.color != c) {
            out.runs.push_back({out.plain.size(), c});
        }
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view inner = text.substr(i + 1, close - i - 1);
                bool ending = !inner.empty() && inner[0] == '/';
                if (ending) inner.remove_prefix(1);
                size_t eq = inner.find('=');
                std::string_view name = inner.substr(0, eq);
                bool known = false;
                // Names must match exactly, so <B> stays as text, and so do <color>, <b=1> and
                // </color=red>.
                for (std::string_view t : kTags) known = known || name == t;
                // An opening tag of a kind that takes a value needs one; an ending one has none.
                if (known && (ending ? eq == std::string_view::npos
                                     : (name == "color" || name == "size") ==
                                           (eq != std::string_view::npos))) {
                    if (name == "color") {
                        if (ending) {
                            // A closing tag with nothing open is still removed from the text.
                            if (!stack.empty()) stack.pop_back();
                        } else {
                            // An unknown colour is pushed as no colour, so its closing tag pops
                            // the right entry. Inside a red span it shows no colour, not red.
                            stack.push_back(namedColor(inner.substr(eq + 1)));
                        }
                        startRun();
                    }
                    // The loop's own increment then steps past the closing bracket.
                    i = close;
                    continue;
                }
            }
        }
        // Only this one character is kept before scanning goes on, so a real tag after a stray <
        // is still found.
        out.plain.push_back(text[i]);
    }
    return out;
}

// The last run beginning at or before i decides, so an index past the end gets the final run's
// colour.
std::optional<Color> RichText::colorAt(size_t i) const {
    std::optional<Color> c;
    for (const Run& r : runs) {
        if (r.begin > i) break;
        c = r.color;
    }
    return c;
}

}  // namespace engine
