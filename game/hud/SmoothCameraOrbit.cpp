/*
 * Orbits a camera around a target by holding wanted angles and a wanted distance and easing the
 * transform toward them each frame. Init takes the starting angles from the transform and the
 * distance from its field, and runs on every enable as well as on start. Input changes only xDeg,
 * yDeg and desiredDistance; turnTowardAngles turns the object, and lateUpdate then places it from
 * the new rotation.
 */
#include "game/hud/SmoothCameraOrbit.h"

#include "engine/core/RefField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace m = engine::math;

void SmoothCameraOrbit::bind(engine::ClassInfo<SmoothCameraOrbit>& c) {
    c.field("target", &SmoothCameraOrbit::target)
        .field("targetOffset", &SmoothCameraOrbit::targetOffset)
        .field("distance", &SmoothCameraOrbit::distance)
        .field("maxDistance", &SmoothCameraOrbit::maxDistance)
        .field("minDistance", &SmoothCameraOrbit::minDistance)
        .field("xSpeed", &SmoothCameraOrbit::xSpeed)
        .field("ySpeed", &SmoothCameraOrbit::ySpeed)
        .field("yMinLimit", &SmoothCameraOrbit::yMinLimit)
        .field("yMaxLimit", &SmoothCameraOrbit::yMaxLimit)
        .field("zoomRate", &SmoothCameraOrbit::zoomRate)
        .field("panSpeed", &SmoothCameraOrbit::panSpeed)
        .field("zoomDampening", &SmoothCameraOrbit::zoomDampening)
        .field("autoRotate", &SmoothCameraOrbit::autoRotate);
}

// Repeat calls are expected, so a helper target is made only while target is empty; it sits
// `distance` ahead, where the camera already looks.
void SmoothCameraOrbit::Init() {
    engine::Transform* t = transform();
    if (!target) {
        engine::GameObject* go = engine::GameObject::create("Cam Target");
        go->transform()->setPosition(t->position() + t->forward() * distance);
        target = go->transform();
    }
    currentDistance = desiredDistance = distance;
    position = t->position();
    rotation = currentRotation = desiredRotation = t->rotation();
    xDeg = m::angle(m::right(), t->right());
    yDeg = m::angle(m::up(), t->up());
    position = target->position() - (rotation * m::forward() * currentDistance + targetOffset);
}

float SmoothCameraOrbit::ClampAngle(float angle, float min, float max) {
    // At most one full turn is added or removed before clamping: -370 becomes -10, which limits of
    // -80 and 80 leave alone.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void SmoothCameraOrbit::turnTowardAngles(float factor) {
    yDeg = ClampAngle(yDeg, float(yMinLimit), float(yMaxLimit));
    desiredRotation = m::euler(yDeg, xDeg, 0);
    // Reading the rotation back makes each turn start from where the object really is. With
    // zoomDampening at 5, a drag covers 0.1 of the remaining turn per frame and idling 0.2.
    currentRotation = transform()->rotation();
    rotation = m::slerp(currentRotation, desiredRotation, factor);
    transform()->setRotation(rotation);
}

void SmoothCameraOrbit::idle() {
    // A fixed amount per frame, not measured time: an autoRotate of 1 is reached after about 50
    // idle frames, and 0 or less turns self-rotation off.
    idleTimer += 0.02f;
    if (idleTimer >= autoRotate && autoRotate > 0) {
        // The gain grows with idleSmooth, from 0.0001 on the first step, so the spin fades in. At
        // the cap of 1, an xSpeed of 200 gives 0.2 degrees per frame.
        idleSmooth = m::clamp01(idleSmooth + (idleSmooth + 0.02f) * 0.005f);
        xDeg += idleSmooth * xSpeed * 0.001f;
    }
    turnTowardAngles(0.04f * zoomDampening);
}

void SmoothCameraOrbit::lateUpdate() {
    if (!target) return;
    using engine::Input;
    if (Input::getMouseButton(2) && Input::getKey(engine::KeyCode::LeftAlt) &&
        Input::getKey(engine::KeyCode::LeftControl)) {
        desiredDistance += Input::getAxis("Mouse Y") * -0.02f * float(zoomRate) * 0.125f *
                           std::abs(desiredDistance);
    } else if (Input::getMouseButton(0)) {
        xDeg += Input::getAxis("Mouse X") * xSpeed * 0.02f;
        yDeg -= Input::getAxis("Mouse Y") * ySpeed * 0.02f;
        turnTowardAngles(0.02f * zoomDampening);
        // A drag ends the spin and restarts the idle wait from zero.
        idleTimer = idleSmooth = 0;
    } else {
        idle();
    }
    // Scaling by the distance makes zoom steps smaller close up; the clamp below then bounds the
    // wanted distance before easing.
    desiredDistance -=
        Input::getAxis("Mouse ScrollWheel") * 0.02f * float(zoomRate) * std::abs(desiredDistance);
    desiredDistance = std::clamp(desiredDistance, minDistance, maxDistance);
    currentDistance = m::lerp(currentDistance, desiredDistance, 0.02f * zoomDampening);
    position = target->position() - (rotation * m::forward() * currentDistance + targetOffset);
    transform()->setPosition(position);
}
