/*
 * Bakes one font file into ImGui's atlas at six sizes and chooses among them by pixel height.
 * load() fills fonts_ in the ascending order of kSizes, and pick() depends on that order to stop
 * at the first size big enough.
 */
#include "engine/render/FontSet.h"

#include <array>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr std::array<float, 6> kSizes{16, 22, 30, 42, 58, 80};
}

bool FontSet::load(const char* file, const char* fallback, const std::string& otherScripts) {
    ImGuiIO& io = ImGui::GetIO();
    if (!std::filesystem::exists(file)) {
        Log::warning(std::string("FontSet :: no font file ") + file);
        fonts_.push_back({13, io.Fonts->AddFontDefault()});
        return false;
    }
    const ImWchar* ranges = io.Fonts->GetGlyphRangesCyrillic();
    const bool merge = fallback && !otherScripts.empty() && std::filesystem::exists(fallback);
    if (merge) {
        ImFontGlyphRangesBuilder b;
        b.AddText(otherScripts.c_str());
        b.BuildRanges(&otherRanges_);
    }
    for (float size : kSizes) {
        ImFontConfig cfg;
        cfg.OversampleH = 2;
        cfg.OversampleV = 1;
        ImFont* f = io.Fonts->AddFontFromFileTTF(file, size, &cfg, ranges);
        if (!f) continue;
        fonts_.push_back({size, f});
        if (merge) {
            ImFontConfig other;
            // Merging adds glyphs to the font added just before, so this call must directly follow
            // the main font of the same size.
            other.MergeMode = true;
            io.Fonts->AddFontFromFileTTF(fallback, size, &other, otherRanges_.Data);
        }
    }
    return !fonts_.empty();
}

// A request for 25 pixels gets the 30 font; anything above 80 gets the 80 one.
ImFont* FontSet::pick(float pixels) const {
    if (fonts_.empty()) return ImGui::GetFont();
    for (const Baked& b : fonts_) {
        if (b.size >= pixels) return b.font;
    }
    return fonts_.back().font;
}

}  // namespace engine
