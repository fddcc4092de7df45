/*
 * Fires by launching one object per shot instead of tracing a ray. A shot is refused while
 * clipPlaying() holds or the magazine is empty, so currentammo cannot be taken below zero here.
 */
#include "game/weapons/pulser.h"

#include "game/weapons/weaponselector.h"

void pulser::bind(engine::ClassInfo<pulser>& c) {
    c.inherits<CustomShooter>()
        .field("projectile", &pulser::projectile)
        .field("projectilePos", &pulser::projectilePos)
        .field("smoothdamping", &pulser::smoothdamping)
        .field("recoil", &pulser::recoil);
    dropFields(
        c, {"rayfirer", "inaccuracy", "spreadNormal", "spreadAim", "force", "projectilecount",
            "zoomSliderVal", "muzzlesmoke", "shell", "shellPos", "shellejectdelay", "clipShell"});
    dropMethods(c, {"SetZoomSlider"});
}

// A fixed retract rate, whatever the pose speed.
void pulser::update() {
    fixedRetractFrame(true, false, false);
}

void pulser::fire() {
    if (clipPlaying() || currentammo <= 0) return;
    kick();
    startCoroutine(flashthemuzzle(), "flashthemuzzle");
    launchAt(projectile, projectilePos);
    shotSound();
    playFireClip();
    currentammo -= 1;
    if (currentammo <= 0) reload();
}

engine::Routine pulser::flashthemuzzle() {
    return flashAt(muzzle, {}, 0.05f);
}

void pulser::reload() {
    if (clipPlaying() || !canreload || isreloading) return;
    // The qualified name picks genericShooter's routine even where a class in between overrides
    // it. Its wait is the length of the same clip that is played next, which keeps the two in
    // step.
    startCoroutine(genericShooter::setreload(clipLength(reloadAnim)), "setreload");
    playReloadClip(reloadAnim, reloadSound);
}
