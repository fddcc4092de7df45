#pragma once
#include "game/player/TouchLook.h"

// The third-person drag-to-look rig: yaw turns the body (`root`) and pitch the `SpineBone`;
// turns are applied only while `Operate` is set.
class MouseLookingTPS : public TouchLook {
public:
    bool Operate = false;
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::Transform> SpineBone;
    bool canTouch = false;  // its tracked finger is down
    // Its own settingsSensitivity stands; the stored setting is not read.
    bool followsSetting() const override { return false; }

    static void bind(engine::ClassInfo<MouseLookingTPS>& c);

    // Applies its own factor (clamped to 0.5..1.5) to the authored sensitivity.
    void setSettingsSensitivity();

protected:
    float deadZone() const override { return 1.4f; }
    bool deadZoneBeforeTurn() const override { return true; }
    float anchorSmoothing() const override { return 0.6f; }
    void touchBegan() override { canTouch = true; }
    void trackedTouchEnded() override { canTouch = false; }
    bool appliesTurn() const override { return Operate; }
    void applyTurn(const engine::Quat& yaw, const engine::Quat& pitch) override;
    bool yawInOwnRotation() const override { return !SpineBone; }
    bool pitchInOwnRotation() const override { return !SpineBone; }
    void afterStart() override { setSettingsSensitivity(); }
};
