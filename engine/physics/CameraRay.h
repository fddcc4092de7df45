#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

// What the physics queries need of a perspective camera until the renderer brings its own:
// pose, vertical field of view and the screen in pixels. Screen points are in pixels with
// (0, 0) at the bottom left; the camera looks along its local +Z.
struct CameraRay {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;  // vertical, degrees
    float screenWidth = 1280;
    float screenHeight = 720;
    float nearClipPlane = 0.3f;

    float aspect() const { return screenHeight > 0 ? screenWidth / screenHeight : 1.f; }
    // Starts on the near plane and goes through the screen point.
    Ray screenPointToRay(const Vec2& screenPoint) const;
    // Viewport points run 0..1 across the screen.
    Ray viewportPointToRay(const Vec2& viewportPoint) const;
    // Pixels x, y and the depth along the camera's forward as z (negative behind the camera).
    Vec3 worldToScreenPoint(const Vec3& world) const;
};

}  // namespace engine
