/*
 * Builds a list of item copies under this object and places them along one axis. ScrollView
 * chooses the axis, and both directions share layout, which has makeItems replace the old items,
 * resizes the container from the first item's size, moves it within its parent and last spaces the
 * items from the container's measured size. The order matters, as the later steps read sizes that
 * the earlier ones set.
 */
#include "game/frontend/ScrollableUi.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/RectTransform.h"

namespace {
void debug(const std::string& line) {
    engine::Log::info("ScrollableUi :: " + line);
}
// std::to_string writes six decimals: 120.500000 becomes 120.5, while 330.000000 loses its zeros
// and then the bare point.
std::string num(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

void ScrollableUi::bind(engine::ClassInfo<ScrollableUi>& c) {
    c.field("UiPrefab", &ScrollableUi::UiPrefab)
        .field("itemCount", &ScrollableUi::itemCount)
        .field("Gap", &ScrollableUi::Gap)
        .method("ScrollView", &ScrollableUi::ScrollView);
}

void ScrollableUi::ScrollView(std::string action) {
    if (action == "horizontal")
        HorizontalScrollar(itemCount, UiPrefab);
    else if (action == "vertical")
        VerticalScrollar(itemCount, UiPrefab);
}

void ScrollableUi::HorizontalScrollar(int count, const engine::TemplateRef& prefab) {
    layout(count, prefab, true);
}

void ScrollableUi::VerticalScrollar(int count, const engine::TemplateRef& prefab) {
    layout(count, prefab, false);
}

// The pointers are borrowed: a later layout destroys the objects behind them. Items already
// destroyed elsewhere are skipped.
std::vector<engine::GameObject*> ScrollableUi::items() const {
    std::vector<engine::GameObject*> out;
    for (const auto& item : items_) {
        if (item) out.push_back(item.get());
    }
    return out;
}

void ScrollableUi::clearItems() {
    // A second layout replaces the first one's items instead of stacking on them.
    for (auto& item : items_) {
        if (item) engine::destroyImmediate(item.get());
    }
    items_.clear();
}

bool ScrollableUi::makeItems(int count, const engine::TemplateRef& prefab) {
    clearItems();
    // Kept so that a later ScrollView repeats the last request, even one made directly with
    // another count or template.
    itemCount = count;
    UiPrefab = prefab;
    if (!prefab) {
        debug("layout : no item template");
        return false;
    }
    const std::string container = gameObject()->name();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go =
            engine::instantiate(prefab, transform()->position(), engine::Quat(1, 0, 0, 0));
        // Copies made before a failure stay in items_, so the next clearItems removes them; layout
        // stops without resizing the container.
        if (!go) return false;
        go->setName(container + " item at (" + std::to_string(i) + ")");
        go->transform()->setParent(transform(), true);
        go->transform()->setLocalScale(engine::Vec3(1));
        go->getOrAddComponent<engine::RectTransform>();
        items_.emplace_back(go);
    }
    return true;
}

void ScrollableUi::layout(int count, const engine::TemplateRef& prefab, bool horizontal) {
    auto* rect = gameObject()->getOrAddComponent<engine::RectTransform>();
    if (!makeItems(count, prefab)) return;
    const engine::Vec2 itemSize =
        items_.empty() ? engine::Vec2(0)
                       : items_.front()->getComponent<engine::RectTransform>()->sizeDelta();
    const float size = horizontal ? itemSize.x : itemSize.y;
    // Each item brings a gap, the last included: 3 items of 100 with a gap of 10 give 330, and so
    // offsets of -165 and 165.
    const float length = float(count) * float(Gap) + size * float(count);
    debug(std::string(horizontal ? "horizontal" : "vertical") + " : item size " + num(size) +
          ", list length " + num(length));
    const engine::Vec2 lo = rect->offsetMin(), hi = rect->offsetMax();
    if (horizontal) {
        rect->setOffsetMin(engine::Vec2(-length / 2, lo.y));
        rect->setOffsetMax(engine::Vec2(length / 2, hi.y));
    } else {
        rect->setOffsetMin(engine::Vec2(lo.x, -length / 2));
        rect->setOffsetMax(engine::Vec2(hi.x, length / 2));
    }
    engine::RectTransform* parent = rect->parentRect();
    const float parentSize =
        parent ? (horizontal ? parent->rect().width : parent->rect().height) : 0;
    // Measured after the resize, because offsets are relative to the anchors and the real size can
    // differ from length.
    const float own = horizontal ? rect->rect().width : rect->rect().height;
    const float shift = (parentSize - own) / 2;
    rect->setAnchoredPosition(horizontal ? engine::Vec2(shift, 0) : engine::Vec2(0, shift));
    debug("container size " + num(own) + ", parent size " + num(parentSize) + ", moved to " +
          num(shift));
    // Centre of the first item: with an item size of 100, a gap of 10 and a container of 330, a
    // row runs -115, -5, 105 and a column 115, 5, -105.
    float at = horizontal ? size / 2 - own / 2 : own / 2 - size / 2;
    for (size_t i = 0; i < items_.size(); ++i) {
        auto* itemRect = items_[i]->getComponent<engine::RectTransform>();
        itemRect->setAnchoredPosition(horizontal ? engine::Vec2(at, 0) : engine::Vec2(0, at));
        debug("item " + std::to_string(i) + " at " + num(at));
        at += horizontal ? size + float(Gap) : -(size + float(Gap));
    }
}
