#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A mouse-driven camera that orbits a target: left button turns, middle button with left Alt
// and left Control zooms, the wheel zooms, and it turns slowly by itself when left idle.
class SmoothCameraOrbit : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Vec3 targetOffset{0};
    float distance = 5;
    float maxDistance = 20;
    float minDistance = 0.6f;
    float xSpeed = 200;
    float ySpeed = 200;
    int yMinLimit = -80;
    int yMaxLimit = 80;
    int zoomRate = 40;
    float panSpeed = 0.3f;  // kept for scene data
    float zoomDampening = 5;
    float autoRotate = 1;
    float xDeg = 0, yDeg = 0;
    float currentDistance = 0, desiredDistance = 0;
    engine::Quat currentRotation{1, 0, 0, 0}, desiredRotation{1, 0, 0, 0}, rotation{1, 0, 0, 0};
    engine::Vec3 position{0};
    float idleTimer = 0, idleSmooth = 0;

    static void bind(engine::ClassInfo<SmoothCameraOrbit>& c);
    void start() override { Init(); }
    void lateUpdate() override;
    void Init();
    static float ClampAngle(float angle, float min, float max);

protected:
    void onEnable() override { Init(); }

private:
    void turnTowardAngles(float factor);
    void idle();
};
