#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class RectTransform;

// An on-screen stick feeding two axes (-1..1): the finger's offset from the stick's centre (or,
// with dynamicOrigin, from where it touched down), over movementRange canvas units. The handle,
// when given, follows the finger within the range. Axes go back to 0 when the finger lifts or
// the stick is hidden.
class VirtualJoystick : public Behaviour,
                        public IPointerDownHandler,
                        public IDragHandler,
                        public IPointerUpHandler {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float movementRange = 100;
    AxisOption axes = AxisOption::Both;
    bool dynamicOrigin = false;
    bool disableWhenTouchScreenInactive = false;
    Ref<RectTransform> handle;

    Vec2 value() const { return value_; }
    bool held() const { return pointerId_ != kNone; }

    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;

    static void bind(ClassInfo<VirtualJoystick>& c);

protected:
    void onDisable() override;

private:
    static constexpr int kNone = -1000;
    void feed(Vec2 screen);
    void feedValue(Vec2 v);
    float canvasScale() const;
    Vec2 origin_{0};
    Vec2 value_{0};
    int pointerId_ = kNone;
};

}  // namespace engine
