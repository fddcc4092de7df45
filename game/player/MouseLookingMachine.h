#pragma once
#include "game/player/TouchLook.h"

// The mounted gun's drag-to-look rig: turns only while its own controller (`machineId`, 1 to 4)
// is the registry's current one, and ignores fingers at the far left edge of the screen.
class MouseLookingMachine : public TouchLook {
public:
    bool leftTouch = true;
    bool bothAxis = true;
    engine::Ref<engine::Transform> forRoot;
    int machineId = 0;
    int cId = 0;

    static void bind(engine::ClassInfo<MouseLookingMachine>& c);

    void setSettingsSensitivity();

    void awake() override;
    void fixedUpdate() override;

protected:
    bool gate() override;
    bool considered(const engine::Touch& t) const override;
    void applyTurn(const engine::Quat& yaw, const engine::Quat& pitch) override;
    bool pitchInOwnRotation() const override { return bothAxis; }
    engine::Quat restRotation() const override;
    void afterStart() override { cId = registryId(); }

private:
    int registryId() const;
};
