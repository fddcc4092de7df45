/*
 * Flashes a light for one shot: Attack() starts the EnableLight() coroutine, which switches the
 * light on, waits and switches it off.
 */
#include "game/player/TPV_WeaponController.h"

#include "engine/core/RefField.h"

void TPV_WeaponController::bind(engine::ClassInfo<TPV_WeaponController>& c) {
    c.field("lightOnShot", &TPV_WeaponController::lightOnShot)
        .field("bulletOrigin", &TPV_WeaponController::bulletOrigin)
        .field("bulletName", &TPV_WeaponController::bulletName)
        .method("Attack", &TPV_WeaponController::Attack)
        .method("EnableLight", &TPV_WeaponController::EnableLight);
}

void TPV_WeaponController::Attack() {
    startCoroutine(EnableLight(), "EnableLight");
}

engine::Routine TPV_WeaponController::EnableLight() {
    if (lightOnShot) lightOnShot->setEnabled(true);
    co_await engine::seconds(0.05f);
    // The reference is tested again because it may have become empty during the 0.05 s wait.
    if (lightOnShot) lightOnShot->setEnabled(false);
}
