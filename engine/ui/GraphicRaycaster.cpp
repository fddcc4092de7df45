/*
 * Finds the nearest canvas on this object or above it at each call and passes the question on;
 * without a canvas the camera is null and the hits empty.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

std::shared_ptr<const UiCamera> GraphicRaycaster::eventCamera() const {
    Canvas* c = gameObject()->getComponentInParent<Canvas>();
    return c ? c->eventCamera() : nullptr;
}

std::vector<RaycastResult> GraphicRaycaster::raycast(Vec2 screen) const {
    Canvas* c = gameObject()->getComponentInParent<Canvas>();
    return c ? UiRaycaster::raycast(c->rootCanvas(), screen) : std::vector<RaycastResult>{};
}

}  // namespace engine
