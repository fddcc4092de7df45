/*
 * Runs a belt gun whose cartridge models follow currentammo. Each update() does the shared frame
 * work, then sets the belt, then reads the trigger, so the belt can start a reload or shut canfire
 * before a shot is tried. nextbullet links the two halves: showBelt() picks the cartridge, and
 * fire() hides it for a shot and shows it again while the gun is busy.
 */
#include "game/weapons/machinegun.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

machinegun::machinegun() {
    reloadSplit = 0.35f;
}

void machinegun::bind(engine::ClassInfo<machinegun>& c) {
    c.inherits<ShooterVariant>();
    dropFields(c, {"clipShell", "zoomSliderVal"});
    dropMethods(c, {"SetZoomSlider", "PlayReadySound"});
    c.field("reload2Sound", &machinegun::reload2Sound)
        .field("reload2Anim", &machinegun::reload2Anim)
        .field("bullet1", &machinegun::bullet1)
        .field("bullet2", &machinegun::bullet2)
        .field("bullet3", &machinegun::bullet3)
        .field("bullet4", &machinegun::bullet4)
        .field("bullet5", &machinegun::bullet5)
        .field("bullet6", &machinegun::bullet6)
        .field("bullet7", &machinegun::bullet7)
        .field("bullet8", &machinegun::bullet8)
        .field("nextbullet", &machinegun::nextbullet);
}

void machinegun::awake() {
    genericShooter::awake();
    addClips({&reload2Anim});
}

void machinegun::onDisable() {
    zoom = false;
    releaseCutOffSequences();
}

void machinegun::onstart() {
    // A true result ends the draw here, so the ready clip is not played and canaim and canfire are
    // not opened.
    if (enterWeapon()) return;
    playReadySoundOnce();
    playClip(readyAnim);
    canaim = canfire = true;
}

void machinegun::update() {
    float dt = engine::Time::deltaTime();
    // The belt gun pulls back at a fixed rate, whatever its pose speed.
    frameHead(dt, false, 5 * dt, false);
    showBelt();
    pullTrigger(true, false);
}

// The array is local, but it holds pointers to members, so the returned reference stays valid
// after the call.
engine::Ref<engine::GameObject>& machinegun::cartridge(int n) {
    std::array<engine::Ref<engine::GameObject>*, 8> belt{&bullet1, &bullet2, &bullet3, &bullet4,
                                                         &bullet5, &bullet6, &bullet7, &bullet8};
    return *belt[n - 1];
}

void machinegun::showBelt() {
    int n = currentammo;
    if (n >= 8) {
        for (int i = 1; i <= 8; ++i) show(cartridge(i), true);
        nextbullet = {};
        return;
    }
    // After the first shot from a full belt, all eight stay shown and nextbullet stays empty.
    if (n == 7) return;
    if (n >= 1) {
        // Cartridges up to n + 1 are left alone: with 5 rounds, 7 and 8 are hidden and the sixth
        // becomes the one that blinks.
        for (int i = n + 2; i <= 8; ++i) show(cartridge(i), false);
        nextbullet = cartridge(n + 1);
        return;
    }
    nextbullet = bullet1;
    for (int i = 1; i <= 8; ++i) show(cartridge(i), false);
    if (ammo > 0) {
        reload();
        return;
    }
    // Nothing in belt or reserve: canreload comes back only in a frame without the fire input
    // tested below.
    canfire = canreload = false;
    alertHud();
    // Only the fire axis or auto-fire clicks here, not the held button alone.
    if (engine::Input::getAxis("Fire1") > 0.1f || autoFireAim()) {
        if (myAudioSource && !myAudioSource->isPlaying() && emptySound) {
            myAudioSource->playOneShot(emptySound);
        }
    } else {
        canreload = true;
    }
}

void machinegun::fire() {
    if (busy()) {
        // Fire held while the clip plays: the next cartridge shows again, so a short belt blinks.
        show(nextbullet, true);
        return;
    }
    if (currentammo <= 0) return;
    show(nextbullet, false);
    kick(-0.05f, 0.05f);
    startCoroutine(flashthemuzzle(), "flashthemuzzle");
    if (weaponfirer) weaponfirer->fire();
    shotSound(fireAudioSource.get(), 0.2f);
    if (myanimation && fireAnim) myanimation->setSpeed(fireAnim->name(), fireAnimSpeed);
    playClip(fireAnim);
    currentammo -= 1;
    startCoroutine(ejectshell(shellejectdelay), "ejectshell");
    // The last shot reloads at once rather than waiting for the next showBelt().
    if (currentammo <= 0) reload();
}

void machinegun::reload() {
    // With 20 in reserve, a belt of 3 takes the short clip and an empty or 7-round belt the long
    // one; with 5 in reserve it is short whatever the belt holds.
    bool shortBelt = (currentammo >= 1 && currentammo <= 6) || ammo < 6;
    if (shortBelt) {
        startMagazineReload(reload2Anim, reload2Sound, false);
    } else {
        startMagazineReload(reloadAnim, reloadSound, false);
    }
}
