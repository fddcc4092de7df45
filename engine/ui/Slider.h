#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue (whole numbers if asked), set by pressing or dragging
// along its track, or from code. onValueChanged fires when the value changes, except through
// setValueWithoutNotify (for code that shows a stored setting). The fill and handle rectangles,
// when given, follow the value; the track is the handle's (or else the fill's) parent rectangle.
class Slider : public Selectable, public IDragHandler {
public:
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);
    SliderDirection direction() const { return direction_; }
    void setDirection(SliderDirection d) { direction_ = d; }

    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float t);

    RectTransform* fillRect() const { return fillRect_.get(); }
    RectTransform* handleRect() const { return handleRect_.get(); }
    void setFillRect(RectTransform* r);
    void setHandleRect(RectTransform* r);
    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;

    static void bind(ClassInfo<Slider>& c);

protected:
    void awake() override;

private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    void updateVisuals();
    RectTransform* track() const;
    void setFromPointer(const PointerEventData& e);

    float minValue_ = 0, maxValue_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect_, handleRect_;
    UiEvent<float> onValueChanged_;
};

}  // namespace engine
