/*
 * Shakes the rig by giving it a small random local rotation each frame, fading out as
 * shakeDuration shrinks. The two-argument ShakeCamera adds to the running values, the plain one
 * takes them as the new starting point, and a single shake coroutine serves both. The public
 * fields are working state that the shake uses up, so once it has ended a new one needs fresh
 * values.
 */
#include "game/player/CameraShake.h"

#include "engine/core/RefField.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void CameraShake::bind(engine::ClassInfo<CameraShake>& c) {
    // The typed pointer picks the overload without arguments; the bare name would be ambiguous to
    // method().
    void (CameraShake::*restart)() = &CameraShake::ShakeCamera;
    c.field("debugMode", &CameraShake::debugMode)
        .field("shakeAmount", &CameraShake::shakeAmount)
        .field("shakeDuration", &CameraShake::shakeDuration)
        .field("smooth", &CameraShake::smooth)
        .field("smoothAmount", &CameraShake::smoothAmount)
        .method("ShakeCamera", restart);
}

void CameraShake::start() {
    if (debugMode) ShakeCamera();
}

void CameraShake::ShakeCamera(float amount, float duration) {
    // Added to what is left of a running shake, so hits close together build up.
    shakeAmount += amount;
    shakeDuration += duration;
    ShakeCamera();
}

void CameraShake::ShakeCamera() {
    startAmount = shakeAmount;
    startDuration = shakeDuration;
    // A running coroutine reads the new start values on its next frame; a second one would shrink
    // the duration twice per frame.
    if (!isRunning) startCoroutine(shake(), "shake");
}

// A rig hidden mid-shake (every controller switch hides rigs) would keep its flag and pose for
// good; the shake ends with it instead.
void CameraShake::onDisable() {
    if (!isRunning) return;
    stopCoroutine("shake");
    isRunning = false;
    shakeAmount = 0;
    shakeDuration = 0;
    transform()->setLocalRotation(engine::Quat(1, 0, 0, 0));
}

engine::Routine CameraShake::shake() {
    isRunning = true;
    while (shakeDuration > 0.01f) {
        engine::Vec3 point = engine::Random::insideUnitSphere() * shakeAmount;
        shakePercentage = startDuration > 0 ? shakeDuration / startDuration : 0;
        // Strength falls in step with the duration: from a start of 2, half the duration left
        // gives 1.
        shakeAmount = startAmount * shakePercentage;
        float dt = engine::Time::deltaTime();
        // Takes off a share of what is left, so the value is not in seconds: a duration of 1 needs
        // about 4.6 s to fall to 0.01. It only nears 0, hence the cutoff in the loop condition.
        shakeDuration = engine::math::lerp(shakeDuration, 0.f, dt);
        engine::Quat pose = engine::math::euler(point.x, point.y, 0);
        engine::Transform* rig = transform();
        if (smooth) {
            rig->setLocalRotation(engine::math::nlerp(rig->localRotation(), pose, dt * smoothAmount));
        } else {
            rig->setLocalRotation(pose);
        }
        co_await engine::nextFrame();
    }
    // Ends at the identity rotation, not at the one the rig had before, so the rig's rest pose
    // must be unrotated.
    transform()->setLocalRotation(engine::Quat(1, 0, 0, 0));
    isRunning = false;
}
