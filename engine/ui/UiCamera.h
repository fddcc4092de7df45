#pragma once
#include "engine/core/Math.h"

namespace engine {

// What the UI needs of a camera to hit-test and place world-space canvases. The renderer
// provides one; screen-space canvases need none (their world units are screen pixels).
class UiCamera {
public:
    virtual ~UiCamera() = default;
    // Screen pixels (from the bottom-left corner) and depth along the view.
    virtual Vec3 worldToScreenPoint(const Vec3& world) const = 0;
    virtual void screenPointToRay(Vec2 screen, Vec3& origin, Vec3& direction) const = 0;
};

}  // namespace engine
