/*
 * Turns the press and release of one button into a draw and a shot. A press sets zoom, pose()
 * turns zoom into isaiming on the next frame, and update() answers a change of isaiming with
 * doaim(), which plays the draw or undraw clip. The release calls fire() and has resetZoom() clear
 * zoom a little later. Grenade throws and melee strikes share the gate canfire2, and setreload()
 * shows the nocked arrow again once the clip is refilled.
 */
#include "game/weapons/bow.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/weapons/RifleSteps.h"
#include "game/weapons/weaponselector.h"

using engine::Input;

bow::bow() {
    fullResetOnDisable = true;
}

void bow::bind(engine::ClassInfo<bow>& c) {
    c.inherits<CustomShooter>()
        .field("arrow", &bow::arrow)
        .field("projectile", &bow::projectile)
        .field("projectilePos", &bow::projectilePos)
        .field("aimSound", &bow::aimSound)
        .field("aimAnim", &bow::aimAnim)
        .field("unaimAnim", &bow::unaimAnim)
        .field("canfire2", &bow::canfire2)
        .field("isaiming", &bow::isaiming)
        .field("lastaiming", &bow::lastaiming)
        .field("ammoToReload", &bow::ammoToReload)
        .field("recoil", &bow::recoil)
        .method("resetZoom", &bow::resetZoom)
        .method("doaim", &bow::doaim);
    dropFields(c,
               {"rayfirer", "inaccuracy", "spreadNormal", "spreadAim", "force", "projectilecount",
                "muzzle", "muzzlesmoke", "shell", "shellPos", "shellejectdelay", "clipShell"});
}

void bow::awake() {
    CustomShooter::awake();
    addClips({&aimAnim, &unaimAnim});
}

void bow::start() {
    CustomShooter::start();
    // isaiming is a bound field and may start out set; equal values keep the first update() from
    // taking that for a change.
    lastaiming = isaiming;
}

void bow::onDisable() {
    CustomShooter::onDisable();
    // A throw or strike cut off by the hide never reaches its end, which reopens this gate.
    canfire2 = true;
}

void bow::onstart() {
    if (enterWeapon()) return;
    show(arrow, true);
    readyWeapon();
}

void bow::update() {
    float dt = engine::Time::deltaTime();
    blendFieldsOfView(dt);
    if (inventory) inventory->currentammo = currentammo;
    handOffs();
    pose(dt, speed * dt);
    turnModel(speed * dt);
    // pose() must have run by now, since it decides isaiming. lastaiming is brought up to date at
    // the end of the frame even when canaim blocks this, so lowering the bow for a throw plays no
    // undraw clip.
    if (isaiming != lastaiming && canaim) startCoroutine(doaim(), "doaim");
    outOfBullets(false);
    releaseInput();
    lastaiming = isaiming;
}

void bow::handOffs() {
    if (RifleSteps::grenadeWanted(inventory.get(), canfire2, clipPlaying())) {
        startCoroutine(setThrowGrenade(), "setThrowGrenade");
    }
    if (Input::getButton("Melee") && !clipPlaying() && canfire2) {
        startCoroutine(setMelee(), "setMelee");
    }
}

void bow::pose(float dt, float step) {
    if (retract) {
        canaim = false;
        isaiming = false;
        moveModelTowards(retractPos, 5 * dt);
        wantedrotation = {0, 0, 0};  // the grenade and melee hands throw along the look
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
        return;
    }
    if (playerRunning()) {
        isaiming = false;
        moveModelTowards(runposition, step);
        wantedrotation = {runXrotation, runYrotation, 0};
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
        return;
    }
    // With canaim off, zoom alone does not raise the bow. While aimed, the slider narrows the
    // view: an aimFOV of 40 and a slider at 10 give 30.
    isaiming = zoom && canaim;
    wantedrotation = isaiming ? aimrotation : engine::Vec3(0);
    moveModelTowards(isaiming ? aimposition : normalposition, step);
    nextField = isaiming ? aimFOV - zoomSliderVal : normalFOV;
    weaponnextfield = isaiming ? weaponaimFOV : weaponnormalFOV;
}

void bow::releaseInput() {
    if (isreloading) {
        setCrosshair(false);
        return;
    }
    // Pressing draws the bow through the aimed pose; releasing looses the arrow.
    if (Input::getButtonDown("Fire1")) zoom = true;
    if (Input::getButtonUp("Fire1")) {
        fire();
        // Called by name, so this string has to stay the same as the one in bind(). The delay
        // keeps zoom set for a moment after the release.
        invoke("resetZoom", 0.6f);
    }
}

void bow::resetZoom() {
    zoom = false;
}

engine::Routine bow::doaim() {
    if (isreloading) co_return;
    if (myanimation && fireAnim && myanimation->isPlaying(fireAnim->name())) co_return;
    // Copied before the wait: isaiming may change while the clip plays, and canfire must follow
    // the clip that was started.
    bool drawn = isaiming;
    const engine::AnimationClipRef& clip = drawn ? aimAnim : unaimAnim;
    playClip(clip);
    RifleSteps::playOnce(myAudioSource.get(), aimSound);
    co_await engine::seconds(clipLength(clip));
    canfire = drawn;
}

void bow::fire() {
    // A release while a clip plays (a draw not yet finished included) is lost. An empty bow
    // looses nothing.
    if (clipPlaying() || currentammo <= 0) return;
    launchAt(projectile, projectilePos);
    kick();
    show(arrow, false);
    shotSound();
    playFireClip();
    currentammo -= 1;
    if (currentammo <= 0) reload();
    engine::Time::setTimeScale(0.2f, "bow");
}

void bow::reload() {
    if (clipPlaying() || !canreload || isreloading) return;
    startCoroutine(setreload(clipLength(reloadAnim)), "setreload");
    playReloadClip(reloadAnim, reloadSound);
}

engine::Routine bow::setreload(float waitTime) {
    lockForReload(true);
    canfire = false;
    refilled_ = false;
    // For a 2 s clip the ammunition is refilled and the arrow back at 1.2 s, and the lock is
    // lifted at 2 s.
    co_await engine::seconds(waitTime * 0.6f);
    refillFromReserve();
    show(arrow, true);
    co_await engine::seconds(waitTime * 0.4f);
    refilled_ = false;
    lockForReload(false);
}

engine::Routine bow::setThrowGrenade() {
    return handOffGated(grenadethrower, "throwstuff", &canfire2, false);
}

engine::Routine bow::setMelee() {
    return handOffGated(meleeweapon, "melee", &canfire2, true);
}
