/*
 * Keeps a number within two bounds and mirrors it in the anchors of a fill and a handle rectangle.
 * A press or drag becomes a fraction along the track, then a value; pointer input and the value
 * setters all end in set, which clamps, stores, redraws and notifies in that order. Listeners
 * therefore run when the value and the rectangles already agree.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"

namespace engine {

void Slider::bind(ClassInfo<Slider>& c) {
    c.inherits<Selectable>()
        .field("minValue", &Slider::minValue_)
        .field("maxValue", &Slider::maxValue_)
        .field("value", &Slider::value_)
        .field("wholeNumbers", &Slider::wholeNumbers_)
        .field("direction", &Slider::direction_)
        .field("fillRect", &Slider::fillRect_)
        .field("handleRect", &Slider::handleRect_)
        .field("onValueChanged", &Slider::onValueChanged_);
}

void Slider::awake() {
    Selectable::awake();
    value_ = clampValue(value_);  // as authored, without telling anyone
    updateVisuals();
}

// NaN and infinities become minValue_. The bounds may be given in either order, as std::clamp
// needs the lower one first. Whole numbers round halves away from zero: 2.5 gives 3.
float Slider::clampValue(float v) const {
    if (!std::isfinite(v)) v = minValue_;
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
    v = clampValue(v);
    if (v == value_) return;
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged_.invoke(value_);
}

void Slider::setMinValue(float v) {
    minValue_ = v;
    set(value_, true);
    // set skips the redraw when the clamped value is unchanged, yet its fraction may have moved: 5
    // in 0..10 sits at 0.5, but in 4..10 at about 0.17.
    updateVisuals();
}

void Slider::setMaxValue(float v) {
    maxValue_ = v;
    set(value_, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
}

float Slider::normalizedValue() const {
    // Equal bounds would otherwise divide by zero.
    if (minValue_ == maxValue_) return 0;
    return math::inverseLerp(minValue_, maxValue_, value_);
}

void Slider::setNormalizedValue(float t) {
    setValue(math::lerp(minValue_, maxValue_, t));
}

void Slider::setFillRect(RectTransform* r) {
    fillRect_ = Ref<RectTransform>(r);
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* r) {
    handleRect_ = Ref<RectTransform>(r);
    updateVisuals();
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    const bool vertical =
        direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
    const bool reversed =
        direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect()) {
        Vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
        // Only the sliding axis is changed. At t = 0.25 the fill spans 0 to 0.25, or 0.75 to 1
        // when reversed.
        lo[axis] = reversed ? 1 - t : 0;
        hi[axis] = reversed ? 1 : t;
        fill->setAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect()) {
        Vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
        lo[axis] = hi[axis] = reversed ? 1 - t : t;
        handle->setAnchors(lo, hi);
    }
}

// A handle without a parent rectangle does not fall back to the fill's parent; the slider's own
// rectangle is used.
RectTransform* Slider::track() const {
    RectTransform* inner = handleRect() ? handleRect() : fillRect();
    RectTransform* parent = inner ? inner->parentRect() : nullptr;
    return parent ? parent : gameObject()->getComponent<RectTransform>();
}

void Slider::setFromPointer(const PointerEventData& e) {
    RectTransform* t = track();
    Vec2 local;
    if (!t || !RectUtility::screenPointToLocalPointInRectangle(t, e.position, e.pressEventCamera(),
                                                               local)) {
        return;
    }
    const Rect r = t->rect();
    const bool vertical =
        direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
    // Measured from the rectangle's low edge: x = -50, width 200 and a local x of 100 give 0.75,
    // or 0.25 when reversed.
    const float along = vertical ? (local.y - r.y) / r.height : (local.x - r.x) / r.width;
    if (!std::isfinite(along)) return;  // a track of no length
    const bool reversed =
        direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
    setNormalizedValue(math::clamp01(reversed ? 1 - along : along));
}

void Slider::onPointerDown(PointerEventData& e) {
    // The base records the press even when the slider is not interactable; only the value change
    // is refused.
    Selectable::onPointerDown(e);
    if (!isInteractable()) return;
    e.useDragThreshold = false;
    setFromPointer(e);
}

void Slider::onDrag(PointerEventData& e) {
    if (isInteractable()) setFromPointer(e);
}

}  // namespace engine
