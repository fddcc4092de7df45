#pragma once
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;
class UiCamera;

// Conversions between screen points and rectangles. Without a camera, world units are screen
// pixels (a screen-space canvas): the screen point is taken straight through the rectangle's
// plane. With a camera, its ray from the screen point must meet the plane in front of it.
class RectUtility {
public:
    static bool screenPointToWorldPointInRectangle(RectTransform* rect, Vec2 screen,
                                                   const UiCamera* camera, Vec3& world);
    static bool screenPointToLocalPointInRectangle(RectTransform* rect, Vec2 screen,
                                                   const UiCamera* camera, Vec2& local);
    static bool rectangleContainsScreenPoint(RectTransform* rect, Vec2 screen,
                                             const UiCamera* camera);
    static Vec2 worldToScreenPoint(const UiCamera* camera, const Vec3& world);
    // The screen-aligned bounds of the rectangle's corners, with the camera of its canvas.
    static Rect screenRect(RectTransform* rect);
};

}  // namespace engine
