/*
 * Supplies what differs from TouchLook in this rig: sensitivity from the stored setting, a way to
 * re-anchor the drag on a given finger, and how a turn is split between two transforms.
 */
#include "game/player/MouseLooking.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/data/Constants.h"
#include "game/data/GameController.h"

void MouseLooking::bind(engine::ClassInfo<MouseLooking>& c) {
    c.inherits<TouchLook>()
        .field("root", &MouseLooking::root)
        .field("updateParams", &MouseLooking::updateParams)
        .method("setSettingsSensitivity", &MouseLooking::setSettingsSensitivity)
        .method("setControllerPositionTemp", &MouseLooking::setControllerPositionTemp);
}

void MouseLooking::setSettingsSensitivity() {
    applySensitivityFactor(clampedSetting(Constants::getSensitivity()));
}

void MouseLooking::setControllerPositionTemp() {
    const int count = engine::Input::touchCount();
    const int finger = GameController::Instance()->touchIndex - 1;
    // touchIndex is 1-based and -1 when no finger drives the look.
    if (count < 1 || finger < 0 || finger >= count) return;
    const engine::Touch t = engine::Input::getTouch(finger);
    // Flips y to count from the other screen edge: 200 on a 1080 high screen becomes 880. Both
    // positions get the same value, so no difference is left between them.
    controllerPositionTemp = controllerPositionNext =
        engine::Vec2(t.position.x, float(engine::Screen::height()) - t.position.y);
}

void MouseLooking::applyTurn(const engine::Quat& yaw, const engine::Quat& pitch) {
    if (!root) return applyBoth(yaw, pitch);
    transform()->setLocalRotation(originalRotation * yaw);
    // Keeps yaw alone, dropping any tilt that originalRotation brings in; the root below likewise
    // keeps pitch alone.
    transform()->setLocalEulerAngles({0, transform()->localEulerAngles().y, 0});
    root->setLocalRotation(originalRotation * pitch);
    root->setLocalEulerAngles({root->localEulerAngles().x, 0, 0});
}
