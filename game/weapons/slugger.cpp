/*
 * Launches a projectile object for each shot and otherwise leans on its base classes for readying,
 * posing and reloading. fire spends one round and asks for a reload when the clip runs dry.
 */
#include "game/weapons/slugger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/weapons/RifleSteps.h"
#include "game/weapons/weaponselector.h"

slugger::slugger() {
    reloadRoutines = {"setreload", "deactivateShell"};
}

void slugger::bind(engine::ClassInfo<slugger>& c) {
    c.inherits<CustomShooter>()
        .field("projectile", &slugger::projectile)
        .field("projectilePos", &slugger::projectilePos)
        .field("smoothdamping", &slugger::smoothdamping)
        .field("recoil", &slugger::recoil);
    // These inherited settings are taken back out of the binding, as fire uses a launched object
    // rather than a ray and its spread.
    dropFields(c, {"rayfirer", "inaccuracy", "spreadNormal", "spreadAim", "force",
                   "projectilecount", "zoomSliderVal"});
    dropMethods(c, {"SetZoomSlider"});
}

void slugger::onstart() {
    if (enterWeapon()) return;
    show(clipShell, true);
    readyWeapon();
}

void slugger::update() {
    fixedRetractFrame(true, false, false);
}

void slugger::fire() {
    if (clipPlaying() || currentammo <= 0) return;
    kick();
    startCoroutine(flashAt(muzzle, muzzlesmoke, 0.05f), "flashthemuzzle");
    launchAt(projectile, projectilePos);
    startCoroutine(ejectshell(shellejectdelay), "ejectshell");
    shotSound();
    playFireClip();
    currentammo -= 1;
    if (currentammo <= 0) reload();
}

void slugger::reload() {
    // The qualified call runs this exact version, passing over any override in a class between.
    genericShooter::reload();
}

engine::Routine slugger::ejectshell(float waitTime) {
    co_await engine::seconds(waitTime);
    // Gives the case its own two vectors, where shield's call passes none.
    RifleSteps::ejectShell(shell, shellPos, {20, 80, 0}, {35, 45, 0});
}
