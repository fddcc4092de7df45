/*
 * Adds each frame's horizontal mouse movement to the body's current yaw, with the sensitivity
 * picked by whether the held weapon is aimed. playercontroller switches this component off during
 * a ladder climb.
 */
#include "game/player/playerrotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/data/Constants.h"
#include "game/player/HeldWeapons.h"
#include "game/player/TouchLook.h"

void playerrotate::bind(engine::ClassInfo<playerrotate>& c) {
    c.field("sensitivityX", &playerrotate::sensitivityX)
        .field("aimSens", &playerrotate::aimSens)
        .field("normalSens", &playerrotate::normalSens)
        .field("speed", &playerrotate::speed)
        .field("smooth", &playerrotate::smooth);
}

void playerrotate::awake() {
    // The selector may be missing; update then uses the normal sensitivity.
    refWeaponSelector = dynamic_cast<engine::Component*>(getComponent<HeldWeapons>());
}

void playerrotate::update() {
    auto* held = dynamic_cast<HeldWeapons*>(refWeaponSelector.get());
    const bool zoomed = held && held->aimed();
    // The stored look sensitivity scales the turn, read each frame so a change counts at once.
    sensitivityX =
        (zoomed ? aimSens : normalSens) * TouchLook::clampedSetting(Constants::getSensitivity());
    // One frame's turn, not a running total: axis 10 over 0.02 s at sensitivity 6 and smooth 0.5
    // gives 0.6 degrees, or 0.2 at 2.
    rotationX = engine::Input::getAxis("Mouse X1") * sensitivityX * smooth *
                engine::Time::deltaTime() * speed;
    const float yaw = transform()->localEulerAngles().y + rotationX;
    transform()->setLocalEulerAngles({0, yaw, 0});
}
