#include "game/player/CameraShake.h"

#include "engine/core/RefField.h"

#include <vector>

#include "engine/core/Engine.h"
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

namespace {
// The shakes under way: their offsets come off before anything of the next frame reads the rig.
std::vector<engine::Ref<CameraShake>>& running() {
    static std::vector<engine::Ref<CameraShake>> list;
    return list;
}
void liftAll() {
    auto& list = running();
    std::erase_if(list, [](const engine::Ref<CameraShake>& s) { return !s || !s->isRunning; });
    for (auto& s : list) s->liftOffset();
}
}  // namespace

void CameraShake::awake() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    engine::Engine::get().addHook(engine::Phase::FrameStart, &liftAll, -50);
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
    if (isRunning) return;
    running().emplace_back(this);
    startCoroutine(shake(), "shake");
}

// The offset rides on whatever pose the rig's look gave it this frame, so a look that turns
// the rig (the soldier's camera) keeps its aim through the shake.
void CameraShake::lateUpdate() {
    if (!isRunning) return;
    liftOffset();
    engine::Transform* rig = transform();
    rest_ = rig->localRotation();
    shaken_ = rest_ * offset_;
    rig->setLocalRotation(shaken_);
    offsetOn_ = true;
}

void CameraShake::liftOffset() {
    if (!offsetOn_) return;
    offsetOn_ = false;
    // A look that has written its own pose since is left as it is.
    // (The transform keeps its own form of a rotation, so "unchanged" is within a hair.)
    if (engine::math::angle(transform()->localRotation(), shaken_) < 1e-3f)
        transform()->setLocalRotation(rest_);
}

// A rig hidden mid-shake would keep its flag and pose for good; the shake ends with it instead.
void CameraShake::onDisable() {
    if (!isRunning) return;
    stopCoroutine("shake");
    finish();
}

void CameraShake::finish() {
    liftOffset();
    isRunning = false;
    shakeAmount = 0;
    shakeDuration = 0;
    offset_ = engine::Quat(1, 0, 0, 0);
}

engine::Routine CameraShake::shake() {
    isRunning = true;
    offset_ = engine::Quat(1, 0, 0, 0);
    while (shakeDuration > 0.01f) {
        engine::Vec3 point = engine::Random::insideUnitSphere() * shakeAmount;
        shakePercentage = startDuration > 0 ? shakeDuration / startDuration : 0;
        shakeAmount = startAmount * shakePercentage;
        float dt = engine::Time::deltaTime();
        shakeDuration = engine::math::lerp(shakeDuration, 0.f, dt);
        engine::Quat pose = engine::math::euler(point.x, point.y, 0);
        offset_ = smooth ? engine::math::nlerp(offset_, pose, dt * smoothAmount) : pose;
        co_await engine::nextFrame();
    }
    // What is left of the last duration stays for the next shake to add to.
    liftOffset();
    offset_ = engine::Quat(1, 0, 0, 0);
    isRunning = false;
}
