#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/Touch.h"

// What the drag-to-look rigs share: they follow one finger of the raw touch list while the stage
// is in play and the HUD's drag area is held, and turn a rig by the finger's movement from a
// smoothed anchor, on top of a rest rotation. Each member decides its own gate, touch filter,
// dead zone and how the turn is applied.
class TouchLook : public engine::Behaviour {
public:
    float sensitivityX = 1;
    float sensitivityY = 1;  // follows sensitivityX every frame
    float minimumX = -360, maximumX = 360;
    float minimumY = -60, maximumY = 60;
    float delayMouse = 1;
    float rotationX = 0, rotationY = 0;
    float rotationXtemp = 0, rotationYtemp = 0;
    engine::Quat originalRotation{1, 0, 0, 0};
    float stunY = 0;
    engine::Vec2 controllerPositionTemp{0};  // pixels, y from the top
    engine::Vec2 controllerPositionNext{0};
    engine::Vec4 bounds{0};  // x, y, width, height
    int width = 0;
    int dir = 1;
    float settingsSensitivity = 1;
    int index = -1;  // tracked finger's index in the touch list, -1 for none

    static void bind(engine::ClassInfo<TouchLook>& c);

    // Below -360 gains 360, above 360 loses 360, then clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);
    // The look-sensitivity setting, kept within [0.5, 1.5].
    static float clampedSetting(float value);

    void Stun(float val);
    void SetOriginalRot();

    void start() override;
    void update() override;

protected:
    // Every frame, after the stage's flags: false stops the frame.
    virtual bool gate() { return true; }
    // The stage is not in play this frame.
    virtual void stageStopped() {}
    virtual bool considered(const engine::Touch&) const { return true; }
    // Finger movement (pixels) under which the frame ends without turning; 0 for none.
    virtual float deadZone() const { return 0; }
    // The TPS rig skips the turn before computing it; the others after.
    virtual bool deadZoneBeforeTurn() const { return false; }
    virtual float anchorSmoothing() const { return 0.5f; }
    virtual void touchBegan() {}
    virtual void trackedTouchEnded() {}
    virtual bool appliesTurn() const { return true; }
    virtual void applyTurn(const engine::Quat& yaw, const engine::Quat& pitch) = 0;
    // Which of the angles live in this component's own rotation (taken as the rest pose).
    virtual bool yawInOwnRotation() const { return true; }
    virtual bool pitchInOwnRotation() const { return true; }
    virtual engine::Quat restRotation() const;
    virtual void afterStart() {}
    // The rig follows the stored look sensitivity, taking a change on its next frame.
    virtual bool followsSetting() const { return true; }
    // The stage has started and is neither over nor completed.
    bool stageInPlay();
    // Rest pose with yaw and pitch, roll zeroed, as this component's own local rotation.
    void applyBoth(const engine::Quat& yaw, const engine::Quat& pitch);
    // The setting (already clamped) on the authored sensitivity.
    void applySensitivityFactor(float factor);

private:
    // false: the frame ends here.
    bool trackTouches();
    bool trackOne(int i, const engine::Touch& t);
    void anchorOn(const engine::Touch& t);
    void turn();
    static engine::Vec2 topDown(const engine::Touch& t);

    bool baseTaken_ = false;
    float baseSensitivityX_ = 1;
};
