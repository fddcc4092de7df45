#include "app/BotLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/UiDriver.h"
#include "game/player/TouchLook.h"
#include "game/player/camerarotate.h"
#include "game/player/playerrotate.h"

namespace {

constexpr float kDeg = 180.f / 3.14159265f;
constexpr float kTurnRate = 240;    // degrees per second at most
constexpr float kTurnShare = 0.4f;  // of the error closed per frame
constexpr float kEdge = 0.08f;      // of the screen kept free at its edges by the look finger

float wrap180(float a) {
    while (a > 180) a -= 360;
    while (a < -180) a += 360;
    return a;
}

engine::Vec2 fromTop(engine::Vec2 p) {
    return {p.x, float(engine::Screen::height()) - p.y};
}

}  // namespace

engine::Vec2 BotLook::error(engine::Vec3 point, const engine::Transform& eye) {
    const engine::Vec3 d = point - eye.position(), f = eye.forward();
    const float wantYaw = std::atan2(d.x, d.z) * kDeg;
    const float wantPitch = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * kDeg;
    return {wrap180(wantYaw - std::atan2(f.x, f.z) * kDeg),
            wantPitch - std::asin(std::clamp(f.y, -1.f, 1.f)) * kDeg};
}

bool BotLook::toward(engine::Vec3 point, const Rig& rig) {
    if (!rig.eye || engine::Time::deltaTime() <= 0) return false;  // paused: the look stays
    const engine::Vec2 err = error(point, *rig.eye);
    if (rig.yaw && rig.pitch) {
        byAxes(err, rig);
        return true;
    }
    return rig.touch && byFinger(err, rig);
}

// A frame's share of the error, never faster than a thumb turns.
static engine::Vec2 step(engine::Vec2 err) {
    const float most = kTurnRate * engine::Time::deltaTime();
    return {std::clamp(err.x * kTurnShare, -most, most),
            std::clamp(err.y * kTurnShare, -most, most)};
}

void BotLook::byAxes(engine::Vec2 err, const Rig& rig) {
    const float dt = engine::Time::deltaTime();
    const engine::Vec2 s = step(err);
    const float gainX = rig.yaw->sensitivityX * rig.yaw->smooth * rig.yaw->speed * dt;
    const float gainY = rig.pitch->sensitivityY * rig.pitch->smooth * rig.pitch->speed * dt;
    if (std::fabs(gainX) > 1e-6f) engine::Input::addAxisDelta("Mouse X1", s.x / gainX);
    if (std::fabs(gainY) > 1e-6f) engine::Input::addAxisDelta("Mouse Y1", s.y / gainY);
}

// The finger rigs turn by the finger's distance from an anchor that halves it each frame, so an
// offset d turns 2 d x sensitivity x frame time in all: the finger is put where the wanted turn
// is what remains.
bool BotLook::byFinger(engine::Vec2 err, const Rig& rig) {
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    const bool offEdge = finger_.x < kEdge * w || finger_.x > (1 - kEdge) * w ||
                         finger_.y < kEdge * h || finger_.y > (1 - kEdge) * h;
    if (fingerDown_ && offEdge) letGo();
    if (!fingerDown_) {
        const auto reach = engine::UiDriver::reach(rig.lookArea, true);
        if (!reach.ok || !engine::UiDriver::press(rig.lookArea, kLookFinger)) return false;
        fingerDown_ = true;
        finger_ = anchor_ = fromTop(reach.point);
        return true;  // a finger that has just come down does not turn the rig
    }
    const float dt = engine::Time::deltaTime();
    const float gain = 2 * rig.touch->sensitivityX * dt;
    if (std::fabs(gain) < 1e-6f) return false;
    const engine::Vec2 s = step(err);
    finger_ = anchor_ + engine::Vec2(s.x, s.y * float(rig.touch->dir)) / gain;
    engine::UiDriver::moveTo(fromTop(finger_), kLookFinger);
    anchor_ += (finger_ - anchor_) * 0.5f;
    return true;
}

void BotLook::letGo() {
    if (fingerDown_) engine::UiDriver::release(kLookFinger);
    fingerDown_ = false;
}
