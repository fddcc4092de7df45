#pragma once
#include "game/player/TouchLook.h"

// The reference drag-to-look rig. With a `root`, yaw turns this object and pitch the root.
class MouseLooking : public TouchLook {
public:
    engine::Ref<engine::Transform> root;
    bool updateParams = false;

    static void bind(engine::ClassInfo<MouseLooking>& c);

    // Applies the stored look sensitivity (clamped to 0.5..1.5) to the authored sensitivity.
    void setSettingsSensitivity();
    // Anchors on the finger at GameController.touchIndex (1-based).
    void setControllerPositionTemp();

protected:
    void stageStopped() override { updateParams = false; }
    float deadZone() const override { return 2; }
    void applyTurn(const engine::Quat& yaw, const engine::Quat& pitch) override;
    bool pitchInOwnRotation() const override { return !root; }
    void afterStart() override { setSettingsSensitivity(); }
};
