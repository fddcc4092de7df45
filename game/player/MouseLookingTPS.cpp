/*
 * Splits a turn from TouchLook between the body and the spine, and scales sensitivity by
 * settingsSensitivity rather than the setting in Constants.
 */
#include "game/player/MouseLookingTPS.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"

void MouseLookingTPS::bind(engine::ClassInfo<MouseLookingTPS>& c) {
    c.inherits<TouchLook>()
        .field("Operate", &MouseLookingTPS::Operate)
        .field("root", &MouseLookingTPS::root)
        .field("SpineBone", &MouseLookingTPS::SpineBone)
        .method("setSettingsSensitivity", &MouseLookingTPS::setSettingsSensitivity);
}

void MouseLookingTPS::setSettingsSensitivity() {
    applySensitivityFactor(clampedSetting(settingsSensitivity));
}

void MouseLookingTPS::applyTurn(const engine::Quat& yaw, const engine::Quat& pitch) {
    // The spine decides the split: without it both axes go through applyBoth, even if root is set.
    // With a spine but no root, yaw is dropped.
    if (!SpineBone) return applyBoth(yaw, pitch);
    if (root) {
        root->setLocalRotation(originalRotation * yaw);
        root->setLocalEulerAngles({0, root->localEulerAngles().y, 0});
    }
    SpineBone->setLocalRotation(originalRotation * pitch);
}
