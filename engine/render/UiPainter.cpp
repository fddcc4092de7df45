#include "engine/render/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture2D.h"
#include "engine/input/Screen.h"
#include "engine/render/FontSet.h"
#include "engine/render/Gl.h"
#include "engine/render/RadialFill.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

unsigned packColor(const Color& c) {
    auto byte = [](float v) { return unsigned(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// Images are drawn from premultiplied textures, so their tint is premultiplied too.
unsigned packPremultiplied(const Color& c) {
    float a = std::clamp(c.a, 0.f, 1.f);
    return packColor({c.r * a, c.g * a, c.b * a, a});
}

void premultipliedBlend(const ImDrawList*, const ImDrawCmd*) {
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

ImVec2 im(Vec2 v) {
    return {v.x, v.y};
}

// A point of the quad at fractions (u across, v up) of its sides.
Vec2 at(const std::array<Vec2, 4>& q, float u, float v) {
    // q[0] is the origin, q[3] - q[0] the way across and q[1] - q[0] the way up, so (1, 0) gives
    // q[3], the lower-right corner.
    return q[0] + (q[3] - q[0]) * u + (q[1] - q[0]) * v;
}

// Screen pixels (bottom-left origin) of the four world corners, or none when a world-space
// canvas is behind the camera.
std::optional<std::array<Vec2, 4>> toImGui(const UiTree::DrawItem& item, float ptsPerPx) {
    std::array<Vec2, 4> q;
    Canvas* canvas = item.canvas.get();
    bool world = canvas && canvas->renderMode() == RenderMode::WorldSpace;
    Camera* cam = world ? Camera::main() : nullptr;
    // Without a main camera there is nothing to project through, so world-space items are left
    // out.
    if (world && !cam) return std::nullopt;
    float h = float(Screen::height());
    for (size_t i = 0; i < 4; ++i) {
        Vec3 p = item.corners[i];
        if (world) {
            p = cam->worldToScreenPoint(p);
            // One corner level with or behind the camera drops the whole item, because its
            // projected position would be meaningless.
            if (p.z <= 0) return std::nullopt;
        }
        // Flips y to ImGui's downward axis before scaling: at height 720 and 0.5 points per pixel,
        // y = 700 becomes 10.
        q[i] = Vec2(p.x, h - p.y) * ptsPerPx;
    }
    return q;
}

}  // namespace

// Sprites by name, looked up once: a bad name logs once, not every frame.
ImTextureID UiPainter::textureId(const std::string& name) {
    if (name.empty()) return reinterpret_cast<ImTextureID>(intptr_t(textures_.white()));
    auto it = sprites_.find(name);
    if (it == sprites_.end()) it = sprites_.emplace(name, Texture2D::load(name)).first;
    return reinterpret_cast<ImTextureID>(
        intptr_t(textures_.get(it->second, TextureAlpha::Premultiplied)));
}

// Pictures blend premultiplied, the font atlas straight: switched only where the kind changes.
void UiPainter::blend(ImDrawList* list, bool premultiplied) {
    if (premultiplied == premultiplied_) return;
    premultiplied_ = premultiplied;
    list->AddCallback(premultiplied ? premultipliedBlend : ImDrawCallback_ResetRenderState,
                      nullptr);
}

void UiPainter::paint(ImDrawList* list, float ptsPerPx) {
    drawn_ = 0;
    premultiplied_ = false;
    for (const UiTree::DrawItem& item : UiTree::drawList()) {
        Graphic* g = item.graphic.get();
        if (!g || item.color.a <= 0) continue;
        auto q = toImGui(item, ptsPerPx);
        if (!q) continue;
        if (item.clip) {  // a row of a scrolled list shows only inside the list's window
            const float h = float(Screen::height());
            const Rect& c = *item.clip;
            if (c.width <= 0 || c.height <= 0) continue;
            list->PushClipRect(ImVec2(c.x * ptsPerPx, (h - c.y - c.height) * ptsPerPx),
                               ImVec2((c.x + c.width) * ptsPerPx, (h - c.y) * ptsPerPx), true);
        }
        const bool drew = draw(list, g, item, *q, ptsPerPx);
        if (item.clip) list->PopClipRect();
        if (drew) ++drawn_;
    }
    blend(list, false);
}

bool UiPainter::draw(ImDrawList* list, Graphic* g, const UiTree::DrawItem& item, const Quad& q,
                     float ptsPerPx) {
    {
        if (auto* img = dynamic_cast<Image*>(g)) {
            blend(list, true);
            image(list, *img, q, packPremultiplied(item.color));
        } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
            blend(list, true);
            rawImage(list, *raw, q, packPremultiplied(item.color));
        } else if (auto* t = dynamic_cast<Text*>(g)) {
            RectTransform* rt = t->rectTransform();
            float w = rt ? rt->rect().width : 0;
            float scale = w > 0 ? glm::distance(q[0], q[3]) / w : ptsPerPx;
            blend(list, false);
            text(list, *t, q, packColor(item.color), scale);
        } else {
            return false;
        }
    }
    return true;
}

void UiPainter::image(ImDrawList* list, Image& img, const Quad& q, unsigned color) {
    ImTextureID tex = textureId(img.sprite());
    if (img.type() == ImageType::Sliced && sliced(list, img, tex, q, color)) return;
    if (img.type() == ImageType::Filled && img.fillMethod() != FillMethod::Horizontal &&
        img.fillMethod() != FillMethod::Vertical) {
        list->PushTextureID(tex);
        radial(list, img, q, color);
        list->PopTextureID();
        return;
    }
    // A horizontal or vertical fill shows part of the rectangle: as fractions of it.
    Rect full = img.rectTransform()->rect(), part = img.filledRect();
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (full.width > 0 && full.height > 0) {
        u0 = (part.x - full.x) / full.width;
        u1 = (part.x + part.width - full.x) / full.width;
        v0 = (part.y - full.y) / full.height;
        v1 = (part.y + part.height - full.y) / full.height;
    }
    if (u1 <= u0 || v1 <= v0) return;
    list->PushTextureID(tex);
    // ImGui's uv origin is the texture's first row, which is the image's bottom.
    list->PrimReserve(6, 4);
    list->PrimQuadUV(im(at(q, u0, v0)), im(at(q, u0, v1)), im(at(q, u1, v1)), im(at(q, u1, v0)),
                     {u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}, color);
    list->PopTextureID();
}

// A sliced picture keeps the outer third of each side (its frame and rounded corners) at a
// fixed size and stretches only the middle, so one small panel picture fits any box.
bool UiPainter::sliced(ImDrawList* list, const Image& img, ImTextureID tex, const Quad& q,
                       unsigned color) {
    auto it = sprites_.find(img.sprite());
    RectTransform* rt = img.rectTransform();
    if (it == sprites_.end() || !it->second || it->second->width() <= 0 || !rt) return false;
    const Texture2D& t = *it->second;
    Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return false;
    // Canvas units of the border: three quarters of the picture's third, at most half the box.
    float bx = std::min(float(t.width()) / 3.f * 0.75f, r.width / 2.f) / r.width;
    float by = std::min(float(t.height()) / 3.f * 0.75f, r.height / 2.f) / r.height;
    const float us[4] = {0, bx, 1 - bx, 1}, vs[4] = {0, by, 1 - by, 1};
    const float tu[4] = {0, 1.f / 3, 2.f / 3, 1}, tv[4] = {0, 1.f / 3, 2.f / 3, 1};
    list->PushTextureID(tex);
    list->PrimReserve(9 * 6, 9 * 4);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            list->PrimQuadUV(im(at(q, us[i], vs[j])), im(at(q, us[i], vs[j + 1])),
                             im(at(q, us[i + 1], vs[j + 1])), im(at(q, us[i + 1], vs[j])),
                             {tu[i], tv[j]}, {tu[i], tv[j + 1]}, {tu[i + 1], tv[j + 1]},
                             {tu[i + 1], tv[j]}, color);
        }
    }
    list->PopTextureID();
    return true;
}

void UiPainter::radial(ImDrawList* list, const Image& img, const Quad& q, unsigned color) {
    std::vector<Vec2> fan =
        RadialFill::fan(img.fillMethod(), img.fillOrigin(), img.fillAmount(), img.fillClockwise());
    if (fan.size() < 3) return;
    int tris = int(fan.size()) - 2;
    list->PrimReserve(tris * 3, int(fan.size()));
    ImDrawIdx base = ImDrawIdx(list->_VtxCurrentIdx);
    for (const Vec2& f : fan) list->PrimWriteVtx(im(at(q, f.x, f.y)), {f.x, f.y}, color);
    for (int i = 1; i <= tris; ++i) {
        list->PrimWriteIdx(base);
        list->PrimWriteIdx(ImDrawIdx(base + i));
        list->PrimWriteIdx(ImDrawIdx(base + i + 1));
    }
}

void UiPainter::rawImage(ImDrawList* list, const RawImage& img, const Quad& q, unsigned color) {
    Rect uv = img.uvRect();
    list->PushTextureID(textureId(img.texture()));
    list->PrimReserve(6, 4);
    list->PrimQuadUV(im(q[0]), im(q[1]), im(q[2]), im(q[3]), {uv.x, uv.y}, {uv.x, uv.y + uv.height},
                     {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}, color);
    list->PopTextureID();
}

void UiPainter::text(ImDrawList* list, const Text& t, const Quad& q, unsigned color, float scale) {
    float px = float(t.fontSize()) * scale;
    if (px < 1 || t.text().empty()) return;
    ImFont* font = fonts_.pick(px);
    Vec2 lo = glm::min(glm::min(q[0], q[1]), glm::min(q[2], q[3]));
    Vec2 hi = glm::max(glm::max(q[0], q[1]), glm::max(q[2], q[3]));
    TextLayout layout(font, px);
    // Markup colours keep the label's alpha, so a fading label fades whole.
    float alpha = float((color >> IM_COL32_A_SHIFT) & 0xFF) / 255.f;
    for (const TextLayout::Line& line : layout.place(t.text(), lo, hi, t.alignment())) {
        for (const TextLayout::Piece& piece : line.pieces) {
            unsigned c = color;
            if (piece.color) {
                Color m = *piece.color;
                m.a *= alpha;
                c = packColor(m);
            }
            list->AddText(font, px, im(line.position + Vec2(piece.x, 0)), c, piece.text.data(),
                          piece.text.data() + piece.text.size());
        }
    }
}

}  // namespace engine
