/*
 * Turns points between world, viewport and screen space for a view placed at its object's position
 * and rotation, and keeps enabled cameras findable. Enabling and disabling move a camera in and
 * out of the Graphics list, from which the static lookups read snapshots. Screen conversions go
 * through viewport space, so pixel size enters in only two functions. The forward path uses the
 * view and projection matrices, while the way back rebuilds the point from field of view or
 * orthographic size; both must describe the same view.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/NamedEnum.h"
#include "engine/input/Screen.h"

namespace engine {

namespace {
// The projection divides by the tangent of half this angle: 0 degrees would divide by zero, and
// 180 has no finite tangent.
constexpr float kMinFov = 0.01f;
constexpr float kMaxFov = 179.f;
}  // namespace

void FieldIO<CameraClearFlags>::read(const Json& j, CameraClearFlags& out, LoadContext& ctx) {
    static const NamedEnum<CameraClearFlags> names{{"Skybox", CameraClearFlags::Skybox},
                                                   {"SolidColor", CameraClearFlags::SolidColor},
                                                   {"Depth", CameraClearFlags::Depth},
                                                   {"Nothing", CameraClearFlags::Nothing}};
    names.read(j, out, ctx);
}

void Camera::bind(ClassInfo<Camera>& c) {
    c.field("fieldOfView", &Camera::fieldOfView_)
        .field("nearClipPlane", &Camera::near_)
        .field("farClipPlane", &Camera::far_)
        .field("depth", &Camera::depth_)
        .field("clearFlags", &Camera::clearFlags_)
        .field("backgroundColor", &Camera::background_)
        .field("cullingMask", &Camera::cullingMask_)
        .field("orthographic", &Camera::orthographic_)
        .field("orthographicSize", &Camera::orthoSize_);
}

// One pass in enable order finds the tag and remembers the fallback; depth plays no part in the
// choice.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Graphics::cameras()) {
        if (c->compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> all = Graphics::cameras();
    // Stable, because the snapshot arrives in enable order: depths 1, 0, 0 come out as second,
    // third, first.
    std::stable_sort(all.begin(), all.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return all;
}

int Camera::allCamerasCount() {
    return int(Graphics::cameras().size());
}

void Camera::setFieldOfView(float degrees) {
    // NaN is tested first because every comparison with it is false, so clamp would hand it back
    // unchanged. 200 becomes 179 and -5 becomes 0.01.
    fieldOfView_ = std::isnan(degrees) ? kMinFov : std::clamp(degrees, kMinFov, kMaxFov);
}

void Camera::awake() {
    Graphics::install();
    setFieldOfView(fieldOfView_);  // data files set the field directly
}
void Camera::onEnable() {
    Graphics::add(this);
}
void Camera::onDisable() {
    Graphics::remove(this);
}

float Camera::aspect() const {
    return float(pixelWidth()) / float(pixelHeight());
}
int Camera::pixelWidth() const {
    // At least 1, since aspect() and screenToViewportPoint() divide by these sizes.
    return std::max(1, Screen::width());
}
int Camera::pixelHeight() const {
    return std::max(1, Screen::height());
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Only position and rotation go in, as in viewportToWorldPoint(); adding scale to one alone
    // would stop them being inverses.
    glm::mat4 pose = glm::translate(glm::mat4(1), t->position()) * glm::mat4_cast(t->rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic_) {
        // Size 5 at aspect 1.6 shows 16 by 10 world units.
        float h = orthoSize_, w = orthoSize_ * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, near_, far_);
    }
    return glm::perspectiveLH_NO(fieldOfView_ * math::kDeg2Rad, aspect(), near_, far_);
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
    Vec4 view = worldToCameraMatrix() * Vec4(world, 1);
    Vec4 clip = projectionMatrix() * view;
    // In perspective clip.w equals the view depth, so a point level with the camera has no
    // projection and gets the view's centre. Orthographic w is 1 and never lands here.
    if (std::abs(clip.w) < 1e-7f) return {0.5f, 0.5f, view.z};
    // Maps -1..1 to 0..1. Behind a perspective camera w is negative and mirrors x and y, so check
    // the sign of z before using them.
    return {(clip.x / clip.w + 1) * 0.5f, (clip.y / clip.w + 1) * 0.5f, view.z};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

Vec3 Camera::viewportToCamera(const Vec3& v) const {
    // A perspective view grows with depth: at 60 degrees and depth 10 the half height is about
    // 5.77, so viewport y of 1 gives 5.77 and 0.5 gives 0.
    float halfH = orthographic_ ? orthoSize_ : std::tan(fieldOfView_ * 0.5f * math::kDeg2Rad) * v.z;
    float halfW = halfH * aspect();
    return {(v.x * 2 - 1) * halfW, (v.y * 2 - 1) * halfH, v.z};
}

Vec3 Camera::viewportToWorldPoint(const Vec3& viewport) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * viewportToCamera(viewport);
}

Vec3 Camera::screenToViewportPoint(const Vec3& s) const {
    return {s.x / float(pixelWidth()), s.y / float(pixelHeight()), s.z};
}

Vec3 Camera::viewportToScreenPoint(const Vec3& v) const {
    return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

Ray Camera::viewportPointToRay(const Vec2& viewport) const {
    Vec3 onNear = viewportToWorldPoint(Vec3(viewport, near_));
    if (orthographic_) return Ray(onNear, transform()->forward());
    // Perspective rays fan out from the camera's position, whereas orthographic ones all run
    // parallel to forward.
    return Ray(onNear, onNear - transform()->position());
}

Ray Camera::screenPointToRay(const Vec2& screen) const {
    Vec3 v = screenToViewportPoint(Vec3(screen, 0));
    return viewportPointToRay(Vec2(v));
}

}  // namespace engine
