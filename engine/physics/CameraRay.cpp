/*
 * Converts between screen pixels, 0..1 viewport coordinates and world space for a perspective
 * camera. worldToScreenPoint inverts the projection that viewportPointToRay builds, so both must
 * keep the same tanHalf and aspect.
 */
#include "engine/physics/CameraRay.h"

#include <cmath>

namespace engine {

Ray CameraRay::viewportPointToRay(const Vec2& v) const {
    float tanHalf = std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
    Vec3 local((v.x * 2 - 1) * tanHalf * aspect(), (v.y * 2 - 1) * tanHalf, 1.f);
    Vec3 dir = rotation * local;
    // dir is not normalised here: its forward part is 1, so scaling it by nearClipPlane reaches
    // the flat near plane at the screen's edges too.
    return Ray(position + dir * nearClipPlane, dir);
}

Ray CameraRay::screenPointToRay(const Vec2& p) const {
    float w = screenWidth > 0 ? screenWidth : 1.f;
    float h = screenHeight > 0 ? screenHeight : 1.f;
    return viewportPointToRay({p.x / w, p.y / h});
}

Vec3 CameraRay::worldToScreenPoint(const Vec3& world) const {
    Vec3 local = glm::inverse(rotation) * (world - position);
    float tanHalf = std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
    // The projection divides by both values; a point level with the camera gets pixel (0, 0)
    // instead.
    if (std::abs(local.z) < 1e-6f || tanHalf <= 0) return {0, 0, local.z};
    float vx = local.x / (local.z * tanHalf * aspect());
    float vy = local.y / (local.z * tanHalf);
    return {(vx + 1) * 0.5f * screenWidth, (vy + 1) * 0.5f * screenHeight, local.z};
}

}  // namespace engine
