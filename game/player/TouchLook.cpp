/*
 * Turns one finger's drag into yaw and pitch on top of a rest rotation. Each frame update
 * refreshes the sensitivity, checks that the stage and the rig allow looking, follows the tracked
 * touch, and then lets turn clamp the angles and hand them to the rig's applyTurn. rotationX and
 * rotationY are the angles being worked out, while the Temp pair holds the last applied ones that
 * the next drag adds to. Returning early from any stage leaves the rig's rotation as it is for
 * that frame.
 */
#include "game/player/TouchLook.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/Constants.h"
#include "game/data/GameController.h"
#include "game/stage/StageStatus.h"

using engine::Input;
using engine::Quat;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

void TouchLook::bind(engine::ClassInfo<TouchLook>& c) {
    c.field("sensitivityX", &TouchLook::sensitivityX)
        .field("sensitivityY", &TouchLook::sensitivityY)
        .field("minimumX", &TouchLook::minimumX)
        .field("maximumX", &TouchLook::maximumX)
        .field("minimumY", &TouchLook::minimumY)
        .field("maximumY", &TouchLook::maximumY)
        .field("delayMouse", &TouchLook::delayMouse)
        .field("dir", &TouchLook::dir)
        .field("settingsSensitivity", &TouchLook::settingsSensitivity)
        .method("Stun", &TouchLook::Stun)
        .method("SetOriginalRot", &TouchLook::SetOriginalRot);
}

float TouchLook::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::max(min, std::min(angle, max));
}

float TouchLook::clampedSetting(float value) {
    return std::clamp(value, 0.5f, 1.5f);
}

void TouchLook::Stun(float val) {
    stunY = val;
}

void TouchLook::start() {
    if (auto* body = getComponent<engine::Rigidbody>()) body->setFreezeRotation(true);
    // This first rest pose is provisional: SetOriginalRot takes it again two seconds later, once
    // the rig may have moved.
    originalRotation = restRotation();
    invoke("SetOriginalRot", 2);
    afterStart();
}

Quat TouchLook::restRotation() const {
    return transform()->localRotation();
}

void TouchLook::SetOriginalRot() {
    originalRotation = transform()->localRotation();
    // What was turned so far is now part of the rest pose; applying it again would jump.
    if (yawInOwnRotation()) rotationX = rotationXtemp = 0;
    if (pitchInOwnRotation()) rotationY = rotationYtemp = 0;
}

void TouchLook::applySensitivityFactor(float factor) {
    // The authored value is captured once so that factors never compound: with a base of 2, a
    // factor of 1.5 gives 3, and a later 0.5 gives 1 rather than 1.5.
    if (!baseTaken_) {
        baseSensitivityX_ = sensitivityX;
        baseTaken_ = true;
    }
    settingsSensitivity = factor;
    sensitivityX = baseSensitivityX_ * factor;
}

bool TouchLook::stageInPlay() {
    const StageStatus* stage = runningStage();
    return stage && stage->inPlay();
}

void TouchLook::update() {
    if (followsSetting()) {
        const float factor = clampedSetting(Constants::getSensitivity());
        // The baseTaken_ test makes the first frame capture the base even when the factor already
        // equals settingsSensitivity.
        if (factor != settingsSensitivity || !baseTaken_) applySensitivityFactor(factor);
    }
    if (!stageInPlay()) return stageStopped();
    if (!gate()) return;
    if (!GameController::Instance()->canTouch) {
        index = -1;
        return;
    }
    if (Input::touchCount() == 0) index = -1;
    sensitivityY = sensitivityX;
    // Stun fades by a twentieth of itself per frame that gets this far: 10, 9.5, 9.025.
    stunY += (0 - stunY) / 20;
    if (!trackTouches()) return;
    // Adopts a lone finger that was not being followed, for example the one left after the finger
    // at index 1 lifts. Anchoring at its present position keeps the view from jumping.
    if (Input::touchCount() == 1 && index != 0 && considered(Input::getTouch(0))) {
        anchorOn(Input::getTouch(0));
        index = 0;
    }
    if (appliesTurn()) turn();
}

Vec2 TouchLook::topDown(const Touch& t) {
    return {t.position.x, float(engine::Screen::height()) - t.position.y};
}

void TouchLook::anchorOn(const Touch& t) {
    controllerPositionTemp = controllerPositionNext = topDown(t);
}

bool TouchLook::trackTouches() {
    const auto& touches = Input::touches();
    for (int i = 0; i < int(touches.size()); ++i) {
        const Touch& t = touches[size_t(i)];
        if (!considered(t)) continue;
        if (t.phase == TouchPhase::Began) {
            anchorOn(t);
            index = i;
            touchBegan();
        } else if (i == index) {
            return trackOne(i, t);
        }
    }
    return true;
}

bool TouchLook::trackOne(int, const Touch& t) {
    const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    controllerPositionNext = topDown(t);
    const Vec2 delta = controllerPositionNext - controllerPositionTemp;
    const float dz = deadZone();
    // Here the anchor has not moved yet, so slow movement adds up until it leaves the dead zone.
    if (deadZoneBeforeTurn() && !ended && glm::length(delta) < dz) return false;
    const float dt = engine::Time::deltaTime();
    rotationX = rotationXtemp + sensitivityX * delta.x * dt;
    rotationY = rotationYtemp + delta.y * float(dir) * sensitivityY * dt;
    // With the default 0.5 the anchor closes half the gap each frame, so a 10 pixel move followed
    // by a still finger yields deltas of 10, 5, 2.5 and so on.
    controllerPositionTemp += (controllerPositionNext - controllerPositionTemp) * anchorSmoothing();
    if (ended) {
        trackedTouchEnded();
        const int count = Input::touchCount();
        // The lifted finger leaves the list by the next frame and the other one moves down to
        // index 0, hence the anchor on touch 1 with index 0.
        if (count == 2 && index == 0) {
            anchorOn(Input::getTouch(1));
            index = 0;
            return false;
        }
        if (count == 1) {
            anchorOn(Input::getTouch(0));
            index = 0;
            return false;
        }
    }
    if (!deadZoneBeforeTurn() && dz > 0 && glm::length(delta) < dz) return false;
    return true;
}

void TouchLook::turn() {
    // Starting again from 0 after a full turn comes before the clamp, which would otherwise hold
    // the yaw at a limit of 360.
    if (rotationX <= -360 || rotationX >= 360) rotationX = rotationXtemp = 0;
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    rotationY = ClampAngle(rotationY, minimumY, maximumY);
    const Quat yaw = engine::math::angleAxis(rotationX, {0, 1, 0});
    // Stun is added after the clamp and is not stored in rotationY, so the view settles back as it
    // fades.
    const Quat pitch = engine::math::angleAxis(rotationY + stunY, {-1, 0, 0});
    applyTurn(yaw, pitch);
    rotationXtemp = rotationX;
    rotationYtemp = rotationY;
}

void TouchLook::applyBoth(const Quat& yaw, const Quat& pitch) {
    transform()->setLocalRotation(originalRotation * yaw * pitch);
    const engine::Vec3 e = transform()->localEulerAngles();
    transform()->setLocalEulerAngles({e.x, e.y, 0});
}
