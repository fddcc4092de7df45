/*
 * Adds a font file to ImGui's atlas once per size, then picks among the results for drawing. load
 * fills fonts_ from smallest to largest, and pick depends on that order.
 */
#include "engine/render/FontSet.h"

#include <imgui.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Must stay ascending, because pick takes the first size that is large enough: 24 pixels gets 30.
constexpr std::array<float, 6> kSizes{16, 22, 30, 42, 58, 80};
}

bool FontSet::load(const char* file) {
    ImGuiIO& io = ImGui::GetIO();
    if (!std::filesystem::exists(file)) {
        Log::warning(std::string("FontSet :: no font file ") + file);
        fonts_.push_back({13, io.Fonts->AddFontDefault()});
        return false;
    }
    const ImWchar* ranges = io.Fonts->GetGlyphRangesCyrillic();
    for (float size : kSizes) {
        ImFontConfig cfg;
        cfg.OversampleH = 2;
        cfg.OversampleV = 1;
        if (ImFont* f = io.Fonts->AddFontFromFileTTF(file, size, &cfg, ranges)) {
            fonts_.push_back({size, f});
        }
    }
    return !fonts_.empty();
}

ImFont* FontSet::pick(float pixels) const {
    // Nothing loaded yet, so ImGui's current font is used.
    if (fonts_.empty()) return ImGui::GetFont();
    for (const Baked& b : fonts_) {
        if (b.size >= pixels) return b.font;
    }
    // Text taller than the largest size gets that one.
    return fonts_.back().font;
}

}  // namespace engine
