#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

// What a camera paints before drawing: the sky, a flat colour, only a fresh depth buffer (a
// weapon camera over the world camera) or nothing.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Data files name clear flags ("Depth") or give their number.
template <>
struct FieldIO<CameraClearFlags> {
    static void read(const Json& j, CameraClearFlags& out, LoadContext& ctx);
};

// A view into the world. Looks along its object's +Z with +Y up; every enabled camera on an
// active object draws, lowest depth first. Screen points are pixels from the bottom-left corner
// of engine::Screen; viewport points run 0..1 across it.
class Camera : public Behaviour {
public:
    static void bind(ClassInfo<Camera>& c);

    // The enabled camera tagged "MainCamera" (the first enabled one when none is), or null.
    static Camera* main();
    // Enabled cameras on active objects, lowest depth first (ties keep their enable order).
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    // Vertical, in degrees; kept within [0.01, 179].
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float d) { far_ = d; }
    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(const Color& c) { background_ = c; }
    // Bit n set: objects on layer n are drawn.
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int mask) { cullingMask_ = mask; }
    bool seesLayer(int layer) const { return (unsigned(cullingMask_) >> unsigned(layer)) & 1u; }
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool on) { orthographic_ = on; }
    // Half the view's height in world units, for orthographic cameras.
    float orthographicSize() const { return orthoSize_; }
    void setOrthographicSize(float s) { orthoSize_ = s; }

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // World to the camera's own space (+Z forward), without scale.
    glm::mat4 worldToCameraMatrix() const;
    // Camera space to clip space (OpenGL's -1..1 depth range).
    glm::mat4 projectionMatrix() const;

    // Pixels x, y; z is the depth along the camera's forward in world units (negative behind).
    Vec3 worldToScreenPoint(const Vec3& world) const;
    Vec3 worldToViewportPoint(const Vec3& world) const;
    // z of the argument is the depth along the camera's forward.
    Vec3 viewportToWorldPoint(const Vec3& viewport) const;
    Vec3 screenToWorldPoint(const Vec3& screen) const;
    Vec3 screenToViewportPoint(const Vec3& screen) const;
    Vec3 viewportToScreenPoint(const Vec3& viewport) const;
    // Starts on the near plane and goes through the point.
    Ray viewportPointToRay(const Vec2& viewport) const;
    Ray screenPointToRay(const Vec2& screen) const;
    Ray screenPointToRay(const Vec3& screen) const { return screenPointToRay(Vec2(screen)); }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    // Camera-space point of a viewport point at a depth.
    Vec3 viewportToCamera(const Vec3& viewport) const;

    float fieldOfView_ = 60;
    float near_ = 0.3f;
    float far_ = 1000;
    float depth_ = 0;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color background_{0.19f, 0.30f, 0.47f, 1};
    int cullingMask_ = -1;
    bool orthographic_ = false;
    float orthoSize_ = 5;
};

}  // namespace engine
