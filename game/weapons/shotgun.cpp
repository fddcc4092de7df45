/*
 * Fires, pumps and loads shells one at a time, each as a coroutine timed by the lengths of its
 * clips. fire starts setfire, which shoots and then, if shells remain, pumps and ejects the case.
 * reload starts setreload, which opens, repeats one insertion per shell and closes. cycling_ and
 * isreloading mark a sequence in progress, and fire and reload test busy() before starting
 * another.
 */
#include "game/weapons/shotgun.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

void shotgun::bind(engine::ClassInfo<shotgun>& c) {
    c.inherits<ShooterVariant>();
    dropFields(c, {"clipShell"});
    dropMethods(c, {"PlayReadySound"});
    c.field("handshell", &shotgun::handshell)
        .field("pumpSound", &shotgun::pumpSound)
        .field("reloadonceSound", &shotgun::reloadonceSound)
        .field("reloadlastSound", &shotgun::reloadlastSound)
        .field("toreloadAnim", &shotgun::toreloadAnim)
        .field("reloadonceAnim", &shotgun::reloadonceAnim)
        .field("reloadlastAnim", &shotgun::reloadlastAnim)
        .field("pumpAnim", &shotgun::pumpAnim);
}

void shotgun::awake() {
    genericShooter::awake();
    addClips({&toreloadAnim, &reloadonceAnim, &reloadlastAnim, &pumpAnim});
}

void shotgun::onstart() {
    show(handshell, false);
    if (enterWeapon()) return;
    playReadySoundOnce();
    playClip(readyAnim);
    canaim = canfire = true;
}

void shotgun::update() {
    float dt = engine::Time::deltaTime();
    // Pulled back twice as fast as the rifle (two moves of 2 x step).
    frameHead(dt, true, 4 * (speed * dt), false);
    if (retract) nextField = normalFOV - zoomSliderVal;
    outOfBullets(true, fireButton() || autoFireAim(), true);
    pullTrigger(true, false);
}

void shotgun::fire() {
    if (busy() || currentammo <= 0) return;
    kick(-0.05f, -0.01f);
    startCoroutine(setfire(), "setfire");
    if (currentammo <= 0) reload();
}

void shotgun::shoot() {
    startCoroutine(flashthemuzzle(), "flashthemuzzle");
    if (weaponfirer) weaponfirer->fire();
    shotSound(fireAudioSource.get(), 0.1f);
    playClip(fireAnim);
    currentammo -= 1;
}

engine::Routine shotgun::setfire() {
    // Tested before shoot() takes the shell: with 2 loaded the pump follows, with 1 it does not.
    if (currentammo < 2) {
        // The last shell: no pump; its case comes out when the reload closes.
        shoot();
        co_await engine::seconds(clipLength(fireAnim));
        co_return;
    }
    cycling_ = true;
    shoot();
    co_await engine::seconds(clipLength(fireAnim));
    if (myAudioSource) {
        myAudioSource->setClip(pumpSound);
        myAudioSource->play();
    }
    playClip(pumpAnim);
    // The flag has bridged the gap between the fire clip and the pump. It is dropped once the pump
    // clip has been started, not before, so no shot slips in between.
    cycling_ = false;
    startCoroutine(ejectshell(shellejectdelay), "ejectshell");
    co_await engine::seconds(clipLength(pumpAnim));
}

void shotgun::reload() {
    if (busy() || !canreload || isreloading) return;
    startCoroutine(setreload(), "setreload");
}

engine::Routine shotgun::setreload() {
    float once = clipLength(reloadonceAnim);
    canaim = false;
    isreloading = true;
    cycling_ = true;
    lockForReload(true);
    playClip(toreloadAnim);
    co_await engine::seconds(clipLength(toreloadAnim));
    // Both limits are checked before each shell. With clipSize 8, 5 loaded and 2 in reserve, two
    // rounds of the loop leave 7 loaded and 0 in reserve.
    while (currentammo < clipSize && ammo > 0) {
        playClip(reloadonceAnim);
        if (myAudioSource && reloadonceSound) myAudioSource->playOneShot(reloadonceSound);
        show(handshell, true);
        co_await engine::seconds(0.4f * once);
        // The two counts change together with no wait between them, so a reload cut off at any
        // point neither loses nor doubles a shell. The remaining 0.6 of the clip plays out before
        // the next one.
        ammo -= 1;
        currentammo += 1;
        show(handshell, false);
        if (inventory) inventory->UpdateCurrentWeaponAmmo(ammo);
        co_await engine::seconds(0.6f * once);
    }
    if (myAudioSource && reloadlastSound) myAudioSource->playOneShot(reloadlastSound);
    playClip(reloadlastAnim);
    startCoroutine(ejectshell(shellejectdelay * 1.5f), "ejectshell");
    co_await engine::seconds(clipLength(reloadlastAnim));
    setPlayerCanClimb(true);
    canaim = true;
    // Held until the closing clip has run, because reload() refuses while it is set.
    isreloading = false;
    cycling_ = false;
    if (inventory) inventory->canswitch = true;
}
