#pragma once
// Whether the shown labels' texts lie inside their boxes, measured with the window's own font
// and line breaking: a label that wraps to more lines than its box holds, or a word wider than
// its box, is cut or spills when drawn. Only where the window is built (LABEL_FIT).
#include <string>
#include <vector>

#ifdef LABEL_FIT
#include <imgui.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontSet.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#endif

class LabelFit {
public:
    static constexpr bool available() {
#ifdef LABEL_FIT
        return true;
#else
        return false;
#endif
    }
#ifdef LABEL_FIT
    LabelFit() {
        ImGui::CreateContext();
        fonts_.load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);  // bakes the glyphs
    }
    ~LabelFit() {
        ImGui::DestroyContext();
    }
    LabelFit(const LabelFit&) = delete;
    LabelFit& operator=(const LabelFit&) = delete;

    // What is wrong with a label's text in its box, or "" when it fits.
    std::string fault(engine::Text& t) const {
        engine::RectTransform* rt = t.rectTransform();
        if (!rt || t.text().empty()) return {};
        const engine::Rect r = rt->rect();
        const float px = float(t.fontSize());
        engine::TextLayout layout(fonts_.pick(px), px);
        auto lines = layout.place(t.text(), {0, 0}, {r.width, r.height}, t.alignment());
        const float slack = 0.5f;
        // A control's caption is one line, whatever room its box has.
        engine::GameObject* up = t.gameObject()->parentObject();
        const bool caption = up && up->getComponent<engine::Selectable>() &&
                             t.text().find('\n') == std::string::npos;
        if (caption && lines.size() > 1)
            return "\"" + t.text() + "\" wraps on its control (box " +
                   std::to_string(int(r.width)) + " wide, font " + std::to_string(int(px)) + ")";
        if (float(lines.size()) * px > r.height + slack)
            return "\"" + t.text() + "\" takes " + std::to_string(lines.size()) +
                   " lines in a box " + std::to_string(int(r.height)) + " high (font " +
                   std::to_string(int(px)) + ")";
        for (const auto& line : lines) {
            if (line.position.x < -slack ||
                line.position.x + width(line.text, px) > r.width + slack)
                return "\"" + line.text + "\" is wider than its box of " +
                       std::to_string(int(r.width));
        }
        return {};
    }
    // Every shown label under the named roots that does not fit, with its path.
    std::vector<std::string> faults(const std::vector<std::string>& roots) const {
        std::vector<std::string> out;
        engine::Engine::get().forEachActive([&](engine::GameObject* go) {
            auto* t = go->getComponent<engine::Text>();
            if (!t || !t->isActiveAndEnabled()) return true;
            const std::string path = go->path();
            bool under = false;
            for (const std::string& r : roots) under = under || path.rfind(r, 0) == 0;
            if (!under) return true;
            std::string f = fault(*t);
            if (!f.empty()) out.push_back(path + ": " + f);
            return true;
        });
        return out;
    }

private:
    float width(const std::string& s, float px) const {
        return fonts_.pick(px)->CalcTextSizeA(px, 1e9f, 0, s.data(), s.data() + s.size()).x;
    }
    engine::FontSet fonts_;
#else
    std::vector<std::string> faults(const std::vector<std::string>&) const {
        return {};
    }
#endif
};
