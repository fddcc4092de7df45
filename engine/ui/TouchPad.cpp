/*
 * Turns the drag of a single finger into axis movement. The press claims the pad by storing the
 * pointer id, drags and lifts of other pointers are ignored, and the lift or disabling frees it.
 * Whether input is allowed is checked only at the press.
 */
#include "engine/ui/TouchPad.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void TouchPad::bind(ClassInfo<TouchPad>& c) {
    c.field("horizontalAxis", &TouchPad::horizontalAxis)
        .field("verticalAxis", &TouchPad::verticalAxis)
        .field("xSensitivity", &TouchPad::xSensitivity)
        .field("ySensitivity", &TouchPad::ySensitivity)
        .field("disableWhenTouchScreenInactive", &TouchPad::disableWhenTouchScreenInactive);
}

void TouchPad::onPointerDown(PointerEventData& e) {
    if (held() || (disableWhenTouchScreenInactive && !Input::touchScreenActive()) ||
        !CanvasGroup::allowsInteraction(gameObject())) {
        return;
    }
    pointerId_ = e.pointerId;
    e.useDragThreshold = false;
}

void TouchPad::onDrag(PointerEventData& e) {
    if (e.pointerId != pointerId_) return;
    Canvas* c = gameObject()->getComponentInParent<Canvas>();
    // Dividing by the root canvas scale makes the movement independent of it: 30 pixels at scale 2
    // are 15 units, and a sensitivity of 2 adds 30.
    const Vec2 d = e.delta / (c ? c->rootCanvas()->scaleFactor() : 1.f);
    Input::addAxisDelta(horizontalAxis, d.x * xSensitivity);
    Input::addAxisDelta(verticalAxis, d.y * ySensitivity);
}

void TouchPad::onPointerUp(PointerEventData& e) {
    if (e.pointerId == pointerId_) pointerId_ = kNone;
}

}  // namespace engine
