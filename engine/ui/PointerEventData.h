#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class GameObject;
class UiCamera;

// What a pointer event handler is told. Pointer ids are finger ids for touches and -1 for the
// mouse; positions are screen pixels from the bottom-left corner.
struct PointerEventData {
    static constexpr int kMouseId = -1;

    int pointerId = kMouseId;
    Vec2 position{0};
    Vec2 delta{0};  // since the previous frame
    Vec2 pressPosition{0};
    Vec2 scrollDelta{0};                  // the wheel this frame, in notches
    RaycastResult pointerCurrentRaycast;  // the topmost graphic under the pointer now
    RaycastResult pointerPressRaycast;    // ... when it went down
    Ref<GameObject> pointerEnter;         // the object the pointer is over
    Ref<GameObject> pointerPress;         // the object that took the press
    Ref<GameObject> pointerDrag;          // the object being dragged
    bool dragging = false;
    bool eligibleForClick = false;
    // A press handler may clear this so a drag starts at the first movement.
    bool useDragThreshold = true;
    int clickCount = 0;

    const UiCamera* enterEventCamera() const { return pointerCurrentRaycast.camera.get(); }
    const UiCamera* pressEventCamera() const { return pointerPressRaycast.camera.get(); }
};

}  // namespace engine
