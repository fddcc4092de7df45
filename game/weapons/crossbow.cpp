/*
 * Supplies the shot and the reload, while CustomShooter's fixedRetractFrame() runs the frame.
 * fire() sends off a projectile and hides the nocked arrow; when the last round is spent it asks
 * for reload(), whose setreload() routine refills the clip and shows the arrow again.
 */
#include "game/weapons/crossbow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/weapons/weaponselector.h"

crossbow::crossbow() {
    fullResetOnDisable = true;
}

void crossbow::bind(engine::ClassInfo<crossbow>& c) {
    c.inherits<CustomShooter>()
        .field("arrow", &crossbow::arrow)
        .field("projectile", &crossbow::projectile)
        .field("projectilePos", &crossbow::projectilePos)
        .field("ammoToReload", &crossbow::ammoToReload)
        .field("recoil", &crossbow::recoil)
        .field("smoothdamping", &crossbow::smoothdamping);
    dropFields(c,
               {"rayfirer", "inaccuracy", "spreadNormal", "spreadAim", "force", "projectilecount",
                "muzzle", "muzzlesmoke", "shell", "shellPos", "shellejectdelay", "clipShell"});
}

void crossbow::onstart() {
    if (enterWeapon()) return;
    show(arrow, true);
    readyWeapon();
}

void crossbow::update() {
    fixedRetractFrame(false, true, true);
}

void crossbow::fire() {
    // A clip still playing, the fire clip included, refuses the shot, so the clip's length limits
    // the rate of fire.
    if (clipPlaying() || currentammo <= 0) return;
    kick();
    show(arrow, false);
    launchAt(projectile, projectilePos);
    shotSound();
    playFireClip();
    currentammo -= 1;
    if (currentammo <= 0) reload();
}

void crossbow::reload() {
    if (clipPlaying() || !canreload || isreloading) return;
    startCoroutine(setreload(clipLength(reloadAnim)), "setreload");
    playReloadClip(reloadAnim, reloadSound);
}

engine::Routine crossbow::setreload(float waitTime) {
    lockForReload(true);
    refilled_ = false;
    // The arrow reappears part-way through: a 1.5 s clip refills at 0.9 s and unlocks at 1.5 s.
    co_await engine::seconds(waitTime * 0.6f);
    refillFromReserve();
    show(arrow, true);
    co_await engine::seconds(waitTime * 0.4f);
    refilled_ = false;
    lockForReload(false);
}
