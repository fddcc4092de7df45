/*
 * Keeps a chosen index and its caption in step with a list of options, and builds the open list
 * from plain UI objects on demand. A click toggles show() and hide(); show() puts a blocker and
 * the list under the root canvas, and their DropdownItems point back to this control. Changes of
 * value go through set(), which clamps, refreshes the caption and then notifies. value_ must be a
 * valid index whenever there are options, because refreshShownValue() uses it unchecked.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// A new object under `parent` with a rectangle stretched or placed as asked.
RectTransform* makeChild(const std::string& name, Transform* parent, GameObject** out) {
    GameObject* go = GameObject::create(name);
    go->transform()->setParent(parent, false);
    *out = go;
    return go->addComponent<RectTransform>();
}

// Anchors on the parent's opposite corners with no extra size make the rectangle follow the
// parent's size.
void stretch(RectTransform* rt) {
    rt->setAnchors(Vec2(0), Vec2(1));
    rt->setSizeDelta(Vec2(0));
    rt->setAnchoredPosition(Vec2(0));
}

}  // namespace

void Dropdown::bind(ClassInfo<Dropdown>& c) {
    c.inherits<Selectable>()
        .field("options", &Dropdown::options_)
        .field("value", &Dropdown::value_)
        .field("itemHeight", &Dropdown::itemHeight_)
        .field("captionText", &Dropdown::captionText_)
        .field("captionImage", &Dropdown::captionImage_)
        .field("onValueChanged", &Dropdown::onValueChanged_);
}

void Dropdown::awake() {
    Selectable::awake();
    // The value loaded from data may lie outside the options, so it is clamped before the caption
    // looks it up.
    value_ = clampIndex(value_);
    refreshShownValue();
}

void Dropdown::onDisable() {
    Selectable::onDisable();
    // The list hangs under the root canvas, not under this object, so it would stay on screen if
    // it were not closed here.
    hide();
}

Text* Dropdown::captionText() const {
    return captionText_.get();
}
void Dropdown::setCaptionText(Text* t) {
    captionText_ = Ref<Text>(t);
    refreshShownValue();
}
Image* Dropdown::captionImage() const {
    return captionImage_.get();
}

// With three options 7 becomes 2 and -1 becomes 0. The empty case is handled apart because
// std::clamp needs an upper bound no lower than the lower one.
int Dropdown::clampIndex(int v) const {
    return options_.empty() ? 0 : std::clamp(v, 0, int(options_.size()) - 1);
}

void Dropdown::set(int v, bool notify) {
    v = clampIndex(v);
    // Compared after clamping: with three options and value 2, setting 9 raises no event.
    if (v == value_) return refreshShownValue();
    // Stored and shown before the event, so listeners already see the new value and caption.
    value_ = v;
    refreshShownValue();
    if (notify) onValueChanged_.invoke(value_);
}

void Dropdown::setOptions(std::vector<DropdownOption> options) {
    options_ = std::move(options);
    // A shorter list can move the value; this happens without onValueChanged.
    value_ = clampIndex(value_);
    refreshShownValue();
}

// Growing the list cannot put value_ out of range, so no clamp is needed. If the list was empty,
// value_ is 0 and the first new option appears in the caption.
void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, {}});
    refreshShownValue();
}

void Dropdown::clearOptions() {
    options_.clear();
    value_ = 0;
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    // With no options the caption's text and sprite name are cleared.
    const DropdownOption* o = options_.empty() ? nullptr : &options_[size_t(value_)];
    if (Text* t = captionText()) t->setText(o ? o->text : std::string());
    if (Image* i = captionImage()) i->setSprite(o ? o->image : std::string());
}

void Dropdown::onPointerClick(PointerEventData&) {
    if (!isInteractable()) return;
    if (isExpanded())
        hide();
    else
        show();
}

void Dropdown::select(int index) {
    // Closed first, so a listener finds the list gone and may open it again. An index outside the
    // options, such as the -1 a DropdownItem starts with, only closes.
    hide();
    if (index >= 0 && index < int(options_.size())) setValue(index);
}

void Dropdown::show() {
    if (isExpanded() || !isActiveAndEnabled()) return;
    Canvas* canvas = gameObject()->getComponentInParent<Canvas>();
    if (!canvas) return;
    GameObject* root = canvas->rootCanvas()->gameObject();
    GameObject* blocker = nullptr;
    stretch(makeChild("Blocker", root->transform(), &blocker));
    // Fully transparent: the image is there to be hit, not seen.
    blocker->addComponent<Image>()->setColor({0, 0, 0, 0});
    auto* close = blocker->addComponent<DropdownItem>();
    close->dropdown = Ref<Dropdown>(this);
    blocker_ = Ref<GameObject>(blocker);
    list_ = Ref<GameObject>(makeList(root));
}

GameObject* Dropdown::makeList(GameObject* canvas) {
    // Below the control, as wide as it, in the canvas's units; above it when the canvas has
    // no room below, and kept inside the canvas either way, so every option can be tapped.
    auto corners = gameObject()->getComponent<RectTransform>()->worldCorners();
    Transform* ct = canvas->transform();
    const Vec2 lowLeft(ct->inverseTransformPoint(corners[0]));
    const Vec2 upLeft(ct->inverseTransformPoint(corners[1]));
    const Vec2 lowRight(ct->inverseTransformPoint(corners[3]));
    GameObject* list = nullptr;
    RectTransform* lrt = makeChild("Dropdown List", ct, &list);
    // The pivot is the top left corner, so the list grows right and down from `top`.
    lrt->setPivot({0, 1});
    const float height = itemHeight_ * float(options_.size());
    lrt->setSizeDelta({glm::length(lowRight - lowLeft), height});
    Vec2 top = lowLeft;
    if (auto* crt = canvas->getComponent<RectTransform>()) {
        const Rect area = crt->rect();
        const float bottom = area.y, ceiling = area.y + area.height;
        // With the canvas from -360 to 360, a list 150 high under a control spanning -300 to -270
        // would reach -450, so its top moves to -270 + 150 = -120 and its bottom rests on the
        // control.
        if (top.y - height < bottom) top.y = upLeft.y + height;
        // The inner min keeps the clamp's bounds in order: a list taller than the canvas starts at
        // the ceiling and runs off the bottom.
        top.y = std::clamp(top.y, std::min(bottom + height, ceiling), ceiling);
    }
    lrt->setAnchoredPosition(top);
    list->addComponent<Image>()->setColor({0.11f, 0.16f, 0.22f, 0.97f});
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject* item = nullptr;
        RectTransform* irt = makeChild("Item " + std::to_string(i), list->transform(), &item);
        // Anchored along the list's top edge, so a row takes the list's width; with rows 30 high,
        // row 2 sits at -60.
        irt->setAnchors({0, 1}, {1, 1});
        irt->setPivot({0.5f, 1});
        irt->setSizeDelta({0, itemHeight_});
        irt->setAnchoredPosition({0, -itemHeight_ * float(i)});
        item->addComponent<Image>()->setColor({1, 1, 1, i % 2 ? 0.06f : 0.0f});  // banded rows
        auto* pick = item->addComponent<DropdownItem>();
        pick->dropdown = Ref<Dropdown>(this);
        pick->index = int(i);
        GameObject* label = nullptr;
        stretch(makeChild("Label", item->transform(), &label));
        auto* text = label->addComponent<Text>();
        text->setText(options_[i].text);
        // A row 30 high gets size 18; small rows stop at 8.
        text->setFontSize(std::max(8, int(itemHeight_ * 0.6f)));
        text->setAlignment(TextAnchor::MiddleCenter);
        text->setColor({1, 1, 1, 1});
        // The label covers the row, so it steps aside and lets the row's image take the hit.
        text->setRaycastTarget(false);
    }
    return list;
}

void Dropdown::hide() {
    for (Ref<GameObject>* r : {&list_, &blocker_}) {
        if (GameObject* go = r->get()) {
            // Destruction is deferred, so deactivating is what removes the object from view at
            // once.
            go->setActive(false);
            destroy(go);  // at the end of the frame: an item's own click may be running
        }
        // Clearing list_ makes isExpanded() false right away, so show() can build a new list in
        // the same frame.
        r->reset();
    }
}

}  // namespace engine
