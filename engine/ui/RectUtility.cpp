/*
 * Converts between screen points and a rectangle's plane by casting a ray and intersecting it,
 * then going into local space for containment tests. A null camera means that world x, y are
 * already screen pixels. The conversions return false without writing their output when there is
 * no rectangle or no usable hit.
 */
#include "engine/ui/RectUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectUtility::screenPointToWorldPointInRectangle(RectTransform* rect, Vec2 screen,
                                                     const UiCamera* camera, Vec3& world) {
    if (!rect) return false;
    rect->syncLayout();
    Transform* t = rect->transform();
    const Vec3 normal = t->rotation() * Vec3(0, 0, 1);
    const Vec3 onPlane = t->position();
    // Without a camera the ray runs straight along z from the pixel itself.
    Vec3 origin(screen, 0), dir(0, 0, 1);
    if (camera) camera->screenPointToRay(screen, origin, dir);
    const float denom = glm::dot(normal, dir);
    // The ray is nearly parallel to the plane, and dividing would give a huge or infinite
    // distance.
    if (std::abs(denom) < 1e-6f) return false;
    const float dist = glm::dot(onPlane - origin, normal) / denom;
    // Without a camera a negative distance is valid, as the plane may lie at negative z.
    if (camera && dist < 0) return false;  // behind the camera
    world = origin + dir * dist;
    return true;
}

bool RectUtility::screenPointToLocalPointInRectangle(RectTransform* rect, Vec2 screen,
                                                     const UiCamera* camera, Vec2& local) {
    Vec3 world;
    if (!screenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    local = Vec2(rect->transform()->inverseTransformPoint(world));
    return true;
}

bool RectUtility::rectangleContainsScreenPoint(RectTransform* rect, Vec2 screen,
                                               const UiCamera* camera) {
    Vec2 local;
    return screenPointToLocalPointInRectangle(rect, screen, camera, local) &&
           rect->rect().contains(local);
}

Vec2 RectUtility::worldToScreenPoint(const UiCamera* camera, const Vec3& world) {
    return camera ? Vec2(camera->worldToScreenPoint(world)) : Vec2(world);
}

Rect RectUtility::screenRect(RectTransform* rect) {
    if (!rect) return {};
    Canvas* canvas = rect->gameObject()->getComponentInParent<Canvas>();
    auto camera = canvas ? canvas->eventCamera() : nullptr;
    // Starting from opposite infinities lets the first corner set both bounds. A rotated rectangle
    // yields its enclosing upright box, which is larger than the shape itself.
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (const Vec3& c : rect->worldCorners()) {
        const Vec2 p = worldToScreenPoint(camera.get(), c);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::fromMinMax(lo, hi);
}

}  // namespace engine
