/*
 * Turns one finger's movement into axis values and a handle position. A press claims the stick by
 * storing the pointer id, drags from that pointer pass through feed(), and release or disabling
 * sends zero. All output goes through feedValue(), which keeps value_, the input axes and the
 * handle in step.
 */
#include "engine/ui/VirtualJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"

namespace engine {

void VirtualJoystick::bind(ClassInfo<VirtualJoystick>& c) {
    c.field("horizontalAxis", &VirtualJoystick::horizontalAxis)
        .field("verticalAxis", &VirtualJoystick::verticalAxis)
        .field("movementRange", &VirtualJoystick::movementRange)
        .field("axes", &VirtualJoystick::axes)
        .field("dynamicOrigin", &VirtualJoystick::dynamicOrigin)
        .field("disableWhenTouchScreenInactive", &VirtualJoystick::disableWhenTouchScreenInactive)
        .field("handle", &VirtualJoystick::handle);
}

float VirtualJoystick::canvasScale() const {
    Canvas* c = gameObject()->getComponentInParent<Canvas>();
    return c ? c->rootCanvas()->scaleFactor() : 1.f;
}

void VirtualJoystick::onPointerDown(PointerEventData& e) {
    // A stick already held ignores further fingers, so a second touch can't move the origin.
    if (held() || (disableWhenTouchScreenInactive && !Input::touchScreenActive()) ||
        !CanvasGroup::allowsInteraction(gameObject())) {
        return;
    }
    pointerId_ = e.pointerId;
    // Without this, small movements would be held back until they passed the drag threshold.
    e.useDragThreshold = false;
    RectTransform* rt = gameObject()->getComponent<RectTransform>();
    origin_ = dynamicOrigin || !rt ? e.position : RectUtility::screenRect(rt).center();
    // With a fixed origin an off-centre press deflects the stick at once; with a dynamic one this
    // feeds zero.
    feed(e.position);
}

void VirtualJoystick::onDrag(PointerEventData& e) {
    if (e.pointerId == pointerId_) feed(e.position);
}

void VirtualJoystick::onPointerUp(PointerEventData& e) {
    if (e.pointerId != pointerId_) return;
    pointerId_ = kNone;
    feedValue(Vec2(0));
}

// A stick disabled while held may get no release, so the axes are zeroed here; otherwise they
// would keep their last value.
void VirtualJoystick::onDisable() {
    if (!held()) return;
    pointerId_ = kNone;
    feedValue(Vec2(0));
}

// Converts screen pixels to canvas units, clamps to a circle and normalizes. With range 100 and
// canvas scale 2, a finger 100 pixels right gives 50 units and a value of 0.5; 300 pixels gives
// 150, clamped to 100, so 1.
void VirtualJoystick::feed(Vec2 screen) {
    // Keeps the divisions below away from zero.
    const float range = movementRange > 0 ? movementRange : 1;
    Vec2 offset = (screen - origin_) / canvasScale();
    if (axes == AxisOption::OnlyHorizontal) offset.y = 0;
    if (axes == AxisOption::OnlyVertical) offset.x = 0;
    const float len = glm::length(offset);
    if (len > range) offset *= range / len;
    feedValue(offset / range);
}

void VirtualJoystick::feedValue(Vec2 v) {
    value_ = v;
    // An axis the stick doesn't drive is left unwritten, so it can't overwrite another source's
    // value with 0.
    if (axes != AxisOption::OnlyVertical) Input::setAxis(horizontalAxis, v.x);
    if (axes != AxisOption::OnlyHorizontal) Input::setAxis(verticalAxis, v.y);
    if (RectTransform* h = handle.get()) h->setAnchoredPosition(v * movementRange);
}

}  // namespace engine
