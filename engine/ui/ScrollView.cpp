#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

Rect boundsOf(RectTransform* rt) {
    const auto c = rt->worldCorners();
    Vec2 lo(c[0]), hi(c[0]);
    for (const Vec3& p : c) {
        lo = glm::min(lo, Vec2(p));
        hi = glm::max(hi, Vec2(p));
    }
    return Rect::fromMinMax(lo, hi);
}

Rect unite(const Rect& a, const Rect& b) {
    return Rect::fromMinMax(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

// The move along one axis that keeps a long list's ends at or beyond the window's, or takes a
// list that fits back to `home` (a move to where it was laid out). lo/hi: the window's and the
// content's low and high edges.
float clampAxis(float want, float home, float winLo, float winHi, float conLo, float conHi) {
    if (conHi - conLo <= winHi - winLo + 0.01f) return home;
    // Top (right) edge stays at or above the window's, bottom (left) at or below.
    return std::clamp(want, winHi - conHi, winLo - conLo);
}

}  // namespace

void ScrollView::bind(ClassInfo<ScrollView>& c) {
    c.field("content", &ScrollView::content)
        .field("horizontal", &ScrollView::horizontal)
        .field("vertical", &ScrollView::vertical)
        .field("wheelStep", &ScrollView::wheelStep);
}

RectTransform* ScrollView::contentRect() {
    if (content) return content.get();
    for (Transform* t : transform()->children()) {
        if (auto* rt = t->gameObject()->getComponent<RectTransform>()) return rt;
    }
    return nullptr;
}

std::optional<Rect> ScrollView::screenWindow() {
    auto* rt = gameObject()->getComponent<RectTransform>();
    Canvas* canvas = gameObject()->getComponentInParent<Canvas>();
    if (!rt || !canvas || canvas->rootCanvas()->renderMode() != RenderMode::ScreenSpace)
        return std::nullopt;
    return boundsOf(rt);
}

bool ScrollView::bounds(Rect& window, Rect& extent) {
    RectTransform* c = contentRect();
    auto w = screenWindow();
    if (!c || !w) return false;
    window = *w;
    extent = boundsOf(c);
    for (Transform* t : c->transform()->children()) {
        if (!t->gameObject()->activeSelf()) continue;
        if (auto* rt = t->gameObject()->getComponent<RectTransform>())
            extent = unite(extent, boundsOf(rt));
    }
    return true;
}

float ScrollView::pixelsPerUnit() {
    RectTransform* c = contentRect();
    Transform* parent = c ? c->transform()->parent() : nullptr;
    const float s = parent ? parent->lossyScale().y : 1.f;
    return s > 0 ? s : 1.f;
}

void ScrollView::move(Vec2 pixels) {
    Rect window, extent;
    if (!bounds(window, extent)) return;
    RectTransform* c = contentRect();
    if (!home_ || homeOf_ != c) home_ = c->anchoredPosition(), homeOf_ = c;
    const float ppu = pixelsPerUnit();
    const Vec2 back = (*home_ - c->anchoredPosition()) * ppu;
    Vec2 d(0);
    if (horizontal)
        d.x = clampAxis(pixels.x, back.x, window.x, window.x + window.width, extent.x,
                        extent.x + extent.width);
    if (vertical)
        d.y = clampAxis(pixels.y, back.y, window.y, window.y + window.height, extent.y,
                        extent.y + extent.height);
    if (glm::length(d) < 0.001f) return;
    c->setAnchoredPosition(c->anchoredPosition() + d / ppu);
}

Vec2 ScrollView::scrollBy(Vec2 delta) {
    RectTransform* c = contentRect();
    if (!c) return Vec2(0);
    const Vec2 before = c->anchoredPosition();
    move(delta * pixelsPerUnit());
    return c->anchoredPosition() - before;
}

Vec2 ScrollView::overflow() {
    Rect window, extent;
    if (!bounds(window, extent)) return Vec2(0);
    return glm::max(extent.size() - window.size(), Vec2(0)) / pixelsPerUnit();
}

void ScrollView::onBeginDrag(PointerEventData& e) {
    RectTransform* c = contentRect();
    dragging_ = c != nullptr;
    if (!c) return;
    dragFrom_ = e.pressPosition;
    contentAtPress_ = c->anchoredPosition();
}

// The list follows the finger from where it went down (the threshold's first pixels too).
void ScrollView::onDrag(PointerEventData& e) {
    RectTransform* c = contentRect();
    if (!dragging_ || !c) return;
    const float ppu = pixelsPerUnit();
    Vec2 want = (contentAtPress_ - c->anchoredPosition()) * ppu + (e.position - dragFrom_);
    move(Vec2(horizontal ? want.x : 0, vertical ? want.y : 0));
}

void ScrollView::onEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollView::onScroll(PointerEventData& e) {
    // The wheel turned away from the player shows what is above (or, for a row, to the left).
    const float notches = e.scrollDelta.y != 0 ? e.scrollDelta.y : -e.scrollDelta.x;
    const float units = notches * wheelStep;
    scrollBy(vertical ? Vec2(0, -units) : Vec2(units, 0));
}

void ScrollView::lateUpdate() {
    move(Vec2(0));  // a list rebuilt shorter closes its gap
}

}  // namespace engine
