/*
 * Computes rectangles on demand from anchors, pivot and sizeDelta, and writes the resulting pivot
 * positions into the Transforms. Plain setters only store values; the Transform catches up when
 * syncLayout next walks from the root down to this rectangle. lastLocal_ and synced_ tell a
 * Transform moved from outside from one the layout placed. A rectangle driven by a canvas is left
 * to that canvas's refresh.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

template <>
struct FieldIO<RectTransform::PendingOffset> {
    static void read(const Json& j, RectTransform::PendingOffset& out, LoadContext& ctx) {
        FieldIO<Vec2>::read(j, out.value, ctx);
        // The flag tells an offset given as zero from one that is absent.
        out.set = true;
    }
};

void FieldIO<Ref<RectTransform>>::read(const Json& j, Ref<RectTransform>& out, LoadContext& ctx) {
    if (j.is_null()) return out.reset();
    auto it = j.is_object() ? j.find("ref") : j.end();
    if (it == j.end() || !it->is_string()) {
        return ctx.error("a reference is {\"ref\": \"path\"}: " + j.dump());
    }
    std::string path = it->get<std::string>();
    // The path is resolved later, when the named object can exist. The reference is captured by
    // address, so its owner must stay in place until then.
    ctx.defer([&out, path, &ctx] {
        GameObject* go = ctx.resolvePath(path);
        if (!go) return ctx.error("no object at " + path);
        out = Ref<RectTransform>(go->getOrAddComponent<RectTransform>());
    });
}

void RectTransform::bind(ClassInfo<RectTransform>& c) {
    c.field("anchorMin", &RectTransform::anchorMin_)
        .field("anchorMax", &RectTransform::anchorMax_)
        .field("pivot", &RectTransform::pivot_)
        .field("anchoredPosition", &RectTransform::anchoredPosition_)
        .field("sizeDelta", &RectTransform::sizeDelta_)
        .field("offsetMin", &RectTransform::offsetMinData_)
        .field("offsetMax", &RectTransform::offsetMaxData_);
}

void RectTransform::awake() {
    // Each setter leaves the opposite corner where it is, so applying the second offset does not
    // disturb the first.
    if (offsetMinData_.set) setOffsetMin(offsetMinData_.value);
    if (offsetMaxData_.set) setOffsetMax(offsetMaxData_.value);
    offsetMinData_.set = offsetMaxData_.set = false;
}

// A canvas that has stopped driving layout counts as none, and the rectangle's own anchors apply
// again.
Canvas* RectTransform::driver() const {
    Canvas* c = drivenBy_.get();
    return c && c->drivesLayout() ? c : nullptr;
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject()->getComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() {
    if (Canvas* c = driver()) c->refresh();
    Vec2 parentSize(0);
    if (RectTransform* p = parentRect()) parentSize = p->size();
    // Parent width 400, anchors 0.25 to 0.75 and sizeDelta 20 give 200 + 20 = 220; with pivot 0.5,
    // x is -110.
    const Vec2 s = (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::anchorReference(const Rect& parent) const {
    const Vec2 lo = parent.min() + anchorMin_ * parent.size();
    const Vec2 hi = parent.min() + anchorMax_ * parent.size();
    return lo + (hi - lo) * pivot_;
}

void RectTransform::syncSelf() {
    if (Canvas* c = driver()) return c->refresh();
    RectTransform* p = parentRect();
    if (!p) return;  // a root rectangle: its Transform is authored
    Transform* t = transform();
    const Vec3 lp = t->localPosition();
    // Someone moved the Transform since the last layout: the anchored position follows it.
    if (synced_ && Vec2(lp) != lastLocal_) anchoredPosition_ += Vec2(lp) - lastLocal_;
    const Vec2 pos = anchorReference(p->rect()) + anchoredPosition_;
    t->setLocalPosition({pos.x, pos.y, lp.z});
    // Kept for the next pass: if 10 was written and the Transform is then at 15, the anchored
    // position grows by 5 instead of the move being overwritten.
    lastLocal_ = pos;
    synced_ = true;
}

void RectTransform::syncLayout() {
    std::vector<RectTransform*> chain;
    for (RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
    // Ancestors go first, so a canvas-driven root is refreshed before anything is placed inside
    // it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->syncSelf();
}

Vec2 RectTransform::anchoredPosition() {
    syncLayout();
    if (!parentRect() && !driver()) return Vec2(transform()->localPosition());
    return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(Vec2 v) {
    // Takes in an outside move of the Transform before v is stored; otherwise syncSelf would add
    // that move on top of v.
    syncLayout();
    if (!parentRect() && !driver()) {
        const Vec3 lp = transform()->localPosition();
        transform()->setLocalPosition({v.x, v.y, lp.z});
        return;
    }
    anchoredPosition_ = v;
    syncSelf();
}

Vec2 RectTransform::offsetMin() {
    return anchoredPosition() - sizeDelta_ * pivot_;
}
Vec2 RectTransform::offsetMax() {
    return anchoredPosition() + sizeDelta_ * (Vec2(1) - pivot_);
}

// Moves the lower-left corner and keeps the upper-right. With width 100, pivot 0.5 and position 0,
// a new left offset of -30 (was -50) gives width 80 and position 10, so the right edge stays at
// 50.
void RectTransform::setOffsetMin(Vec2 v) {
    const Vec2 pos = anchoredPosition();
    const Vec2 offset = v - (pos - sizeDelta_ * pivot_);
    sizeDelta_ -= offset;
    setAnchoredPosition(pos + offset * (Vec2(1) - pivot_));
}

void RectTransform::setOffsetMax(Vec2 v) {
    const Vec2 pos = anchoredPosition();
    const Vec2 offset = v - (pos + sizeDelta_ * (Vec2(1) - pivot_));
    sizeDelta_ += offset;
    setAnchoredPosition(pos + offset * pivot_);
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    Vec2 parentSize(0);
    if (RectTransform* p = parentRect()) parentSize = p->size();
    // Solves the size formula for sizeDelta: a width of 300 in a 400-wide parent with an anchor
    // spread of 0.5 needs 100.
    sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
}

std::array<Vec3, 4> RectTransform::worldCorners() {
    syncLayout();
    const Rect r = rect();
    const glm::mat4 m = transform()->localToWorldMatrix();
    const Vec2 lo = r.min(), hi = r.max();
    const Vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    std::array<Vec3, 4> out;
    for (int i = 0; i < 4; ++i) out[size_t(i)] = Vec3(m * glm::vec4(local[i], 0, 1));
    return out;
}

}  // namespace engine
