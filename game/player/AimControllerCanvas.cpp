/*
 * Turns a pointer drag into a pair of clamped aim angles. Beginning a drag picks the plane and
 * stores the start point; each drag event then adds the offset from that point to the angles, and
 * ending the drag brings both stored points together again. SetDraggedPosition runs in all three
 * phases but only serves the plane, the readout and DragPosition, so the angles change even when
 * it gives up early.
 */
#include "game/player/AimControllerCanvas.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectUtility.h"
#include "game/player/TouchLook.h"

void AimControllerCanvas::bind(engine::ClassInfo<AimControllerCanvas>& c) {
    using A = AimControllerCanvas;
    c.field("dragOnPlane", &A::dragOnPlane)
        .field("TouchPlane", &A::TouchPlane)
        .field("PointerPosInfo", &A::PointerPosInfo)
        .field("sensitivity", &A::sensitivity)
        .field("minimumX", &A::minimumX)
        .field("maximumX", &A::maximumX)
        .field("minimumY", &A::minimumY)
        .field("maximumY", &A::maximumY)
        .method("myDragPlace", &A::myDragPlace);
}

float AimControllerCanvas::ClampAngle(float angle, float min, float max) {
    return TouchLook::ClampAngle(angle, min, max);
}

void AimControllerCanvas::onBeginDrag(engine::PointerEventData& e) {
    engine::Canvas* canvas = gameObject()->getComponentInParent<engine::Canvas>();
    if (!canvas) return;
    TouchPlane = dragOnPlane ? getComponent<engine::RectTransform>()
                             : canvas->getComponent<engine::RectTransform>();
    SetDraggedPosition(e);
    // Both points start equal, so the first drag event measures only the movement since this press
    // and the aim doesn't jump.
    controllerPositionTemp = controllerPositionNext = e.position;
}

void AimControllerCanvas::SetDraggedPosition(engine::PointerEventData& e) {
    // With dragOnPlane the plane follows whatever rect the pointer is over; an object without a
    // rect leaves the previous plane in place.
    if (dragOnPlane && e.pointerEnter) {
        if (auto* r = e.pointerEnter->getComponent<engine::RectTransform>()) TouchPlane = r;
    }
    if (!TouchPlane) return;
    engine::Vec3 world;
    // The world point itself is not used further; the call serves as a test, and a pointer that
    // misses the plane leaves the readout and DragPosition at their last values.
    if (!engine::RectUtility::screenPointToWorldPointInRectangle(TouchPlane.get(), e.position,
                                                                 e.pressEventCamera(), world)) {
        return;
    }
    if (PointerPosInfo) {
        std::ostringstream info;
        info << "X: " << e.position.x << "\nY: " << e.position.y;
        PointerPosInfo->setText(info.str());
    }
    DragPosition = e.position;
}

void AimControllerCanvas::onDrag(engine::PointerEventData& e) {
    SetDraggedPosition(e);
    controllerPositionNext = e.position;
    // The start point stays fixed during the drag, so this is the whole offset and the panel works
    // like a stick: held 100 units to the right, with sensitivity 1 and a 0.02 s frame, each drag
    // event adds another 2 to rotationX.
    const engine::Vec2 delta = controllerPositionNext - controllerPositionTemp;
    const float dt = engine::Time::deltaTime();
    rotationX = rotationXtemp + delta.x * sensitivity * dt;
    rotationY = rotationYtemp + sensitivity * delta.y * dt;
    // A full turn starts again from 0 before the clamp, so 359 plus 2 gives 0 and not the limit of
    // 360.
    if (rotationX <= -360 || rotationX >= 360) rotationX = 0;
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    rotationY = ClampAngle(rotationY, minimumY, maximumY);
    // The clamped angles become the base of the next event, so pushing on against a limit builds
    // up nothing that must be undone first.
    rotationXtemp = rotationX;
    rotationYtemp = rotationY;
}

void AimControllerCanvas::onEndDrag(engine::PointerEventData& e) {
    SetDraggedPosition(e);
    controllerPositionTemp = controllerPositionNext = e.position;
}
