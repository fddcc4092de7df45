/*
 * Carries a ray weapon through showing, aiming, firing and reloading. enterWeapon resets the
 * weapon on each showing, frameHead does the common frame work, and pullTrigger and outOfBullets
 * lead to the virtual fire() and reload(). Flags tie the steps together: busy() blocks a new
 * action during a clip or shot sequence, isreloading marks a running reload, and refilled_ tells
 * whether that reload has already moved its bullets. Because coroutines can be cut off by hiding
 * the weapon, these flags are what the next showing uses to recover.
 */
#include "game/weapons/ShooterVariant.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/player/playercontroller.h"
#include "game/stage/StageHud.h"
#include "game/weapons/RifleSteps.h"
#include "game/weapons/ViewModelMotion.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

using engine::Input;

void ShooterVariant::bind(engine::ClassInfo<ShooterVariant>& c) {
    c.inherits<genericShooter>()
        .method("onstart", &ShooterVariant::onstart)
        .method("doNormal", &ShooterVariant::doNormal)
        .method("pickAmmo", &ShooterVariant::pickAmmo)
        .method("fire", &ShooterVariant::fire)
        .method("reload", &ShooterVariant::reload);
}

// ---- lifecycle ----

void ShooterVariant::start() {
    // The loaded count at start becomes the clip size. It is set before onstart(), which may lead
    // to a reload that refills by it.
    clipSize = currentammo;
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    if (myanimation) myanimation->stop();
    onstart();
}

void ShooterVariant::onDisable() {
    genericShooter::onDisable();
    // A sequence cut off by hiding cannot clear this itself, and busy() would then refuse shots,
    // reloads and hand-offs.
    cycling_ = false;
}

void ShooterVariant::releaseCutOffSequences() {
    retract = false;
    cycling_ = false;
    show(grenadethrower, false);
    show(meleeweapon, false);
    // Climbing and switching are freed, but isreloading stays set: enterWeapon reads it on the
    // next showing to know that a reload was cut off.
    if (isreloading) lockForReload(false);
}

void ShooterVariant::doNormal() {
    onstart();
}

// The count replaces the reserve rather than adding to it. canreload has to be set before
// reload(), because outOfBullets clears it when the reserve runs dry and startMagazineReload
// refuses without it.
void ShooterVariant::pickAmmo(int inventoryAmmo) {
    ammo = inventoryAmmo;
    if (currentammo <= 0) {
        canreload = true;
        reload();
    }
}

bool ShooterVariant::enterWeapon(bool showCrosshair) {
    RifleSteps::silence(myAudioSource.get(), fireAudioSource.get());
    if (!weaponfirer && rayfirer) weaponfirer = rayfirer->getComponent<raycastfire>();
    copyIntoFirer();
    RifleSteps::meetSelector(inventory, player, ammo);
    setCrosshair(showCrosshair);
    // Stopping the clip and resetting canreload and cycling_ must come before the restart below,
    // since startMagazineReload refuses while busy() or without canreload.
    if (myanimation) myanimation->stop();
    canreload = true;
    cycling_ = false;
    if (!isreloading) return false;
    // A reload cut off by a switch: its sequence is dead (or, shown again without a hide,
    // still running); start it over unless it had already filled the clip.
    stopCoroutine("setreload");
    stopCoroutine("deactivateShell");
    // Cleared before reload(), which would otherwise take the dead reload for a running one and
    // refuse.
    isreloading = false;
    if (!refilled_) {
        reload();
        return true;
    }
    // The bullets were already moved, so only the end of setreload is left to do: allow aiming and
    // release the lock.
    refilled_ = false;
    canaim = true;
    lockForReload(false);
    return false;
}

void ShooterVariant::onstart() {
    // A restarted reload owns the animation and keeps aiming off; going on would play the ready
    // clip over it and set canaim again.
    if (enterWeapon()) return;
    if (myAudioSource) {
        myAudioSource->setVolume(1);
        myAudioSource->setLoop(false);
    }
    playClip(readyAnim);
    canaim = canfire = true;
    setCrosshair(true);
}

void ShooterVariant::playReadySoundOnce() {
    RifleSteps::playOnce(myAudioSource.get(), readySound);
}

// ---- frame steps ----

void ShooterVariant::manualReload(bool keepsClip) {
    // With a clip of 30, 12 rounds left and 10 in reserve, a magazine swap is refused, as min(30,
    // 10) is not above 12. With keepsClip set the same press goes on to reload().
    if (!Input::getButton("Reload") || currentammo == clipSize || ammo <= 0) return;
    // A magazine swap drops the clip: refuse one that would leave fewer bullets than it holds.
    if (!keepsClip && std::min(clipSize, ammo) <= currentammo) return;
    reload();
}

void ShooterVariant::frameHead(float dt, bool keepsClip, float retractDelta, bool useSlider) {
    float step = speed * dt;
    manualReload(keepsClip);
    // Copied each frame so that a change in spread reaches the firer before a later shot.
    if (weaponfirer) weaponfirer->inaccuracy = inaccuracy;
    blendFieldsOfView(dt);
    if (inventory) inventory->currentammo = currentammo;
    handOffs(canfire);
    poseWith(retractDelta, step, useSlider);
    turnModel(step);
}

void ShooterVariant::handOffs(bool gate) {
    if (RifleSteps::grenadeWanted(inventory.get(), gate, busy())) {
        startCoroutine(setThrowGrenade(), "setThrowGrenade");
    }
    if (Input::getButton("Melee") && !busy() && gate) startCoroutine(setMelee(), "setMelee");
}

void ShooterVariant::poseWith(float retractDelta, float step, bool useSlider) {
    poseFor(retractDelta, step, useSlider, true);
}

void ShooterVariant::pullTrigger(bool autoFires, bool crosshairWhileAiming) {
    if (isreloading || !canfire) {
        setCrosshair(false);
        return;
    }
    // A target field equal to weaponaimFOV counts as aiming, so the step that picks the target has
    // to run before this one.
    setCrosshair(crosshairWhileAiming || weaponnextfield != weaponaimFOV);
    if (fireButton() || (autoFires && autoFireAim())) fire();
}

// Meant to be called every frame: while the reserve has bullets it keeps asking for a reload,
// which is refused until the current clip ends and then starts. With no reserve, restoreReload
// matters only when the click branch is not taken; with clickInput set and the source silent,
// canreload stays off even if there is no emptySound.
void ShooterVariant::outOfBullets(bool alertHudToo, bool clickInput, bool restoreReload) {
    if (currentammo > 0) return;
    if (ammo > 0) {
        reload();
        return;
    }
    canfire = canreload = false;
    if (alertHudToo) alertHud();
    bool silent = myAudioSource && !myAudioSource->isPlaying();
    if (clickInput && silent) {
        if (emptySound) myAudioSource->playOneShot(emptySound);
    } else if (restoreReload) {
        canreload = true;
    }
}

void ShooterVariant::alertHud() {
    if (StageHud* hud = engine::findObjectOfType<StageHud>()) hud->AlertBullets(true);
}

bool ShooterVariant::fireButton() const {
    return ViewModelMotion::fireHeld();
}

bool ShooterVariant::autoFireAim() const {
    return weaponfirer && weaponfirer->rayCastFirerAutoFireAim;
}

// ---- firing ----

void ShooterVariant::kick(float from, float to) {
    engine::Vec3 p = transform()->localPosition();
    p.z += engine::Random::range(from, to);
    transform()->setLocalPosition(p);
}

void ShooterVariant::shotSound(engine::AudioSource* source, float pitchSpan) {
    if (!source) return;
    source->setClip(fireSound);
    source->setPitch(0.9f + pitchSpan * engine::Random::range(0.0f, 1.0f));
    source->play();
}

void ShooterVariant::fire() {
    // While a fire clip plays, busy() refuses the next shot, so a held trigger fires at the pace
    // of that clip.
    if (busy() || currentammo <= 0) return;
    kick(-0.05f, -0.01f);
    startCoroutine(flashthemuzzle(), "flashthemuzzle");
    if (weaponfirer) weaponfirer->fire();
    shotSound(fireAudioSource.get(), 0.1f);
    // A higher speed shortens the clip and so also raises the rate of fire.
    if (myanimation && fireAnim) myanimation->setSpeed(fireAnim->name(), fireAnimSpeed);
    playClip(fireAnim);
    currentammo -= 1;
    startCoroutine(ejectshell(shellejectdelay), "ejectshell");
    // Refused if the fire clip has just started; outOfBullets asks again on later frames.
    if (currentammo <= 0) reload();
}

// The references are taken by value because the routine outlives the call, and the flash is
// checked again after the wait in case it has gone.
engine::Routine ShooterVariant::flashAt(engine::Ref<engine::GameObject> flash,
                                        engine::Ref<engine::GameObject> smoke) {
    if (!RifleSteps::showFlash(flash, smoke)) co_return;
    co_await engine::seconds(0.05f);
    if (flash) flash->setActive(false);
}

engine::Routine ShooterVariant::ejectshell(float waitTime) {
    return ejectAt(shellPos, waitTime);
}

// The position is read after the wait, so the shell leaves from where the weapon is by then.
engine::Routine ShooterVariant::ejectAt(engine::Ref<engine::GameObject> at, float waitTime) {
    co_await engine::seconds(waitTime);
    RifleSteps::ejectShell(shell, at, shellForce, shellTorque);
}

// ---- reloading ----

void ShooterVariant::reload() {
    startMagazineReload(reloadAnim, reloadSound, false);
}

void ShooterVariant::startMagazineReload(const engine::AnimationClipRef& clip,
                                         const engine::AudioClipRef& sound, bool hideMagazine) {
    if (busy() || !canreload || isreloading) return;
    float length = clipLength(clip);
    startCoroutine(setreload(length), "setreload");
    if (hideMagazine) startCoroutine(deactivateShell(length * 0.5f), "deactivateShell");
    RifleSteps::playOnce(myAudioSource.get(), sound);
    playClip(clip);
}

// At a reloadSplit of 0.5, a 3 s clip refills at 1.5 s and unlocks at 3 s. Cut off before 1.5 s,
// no bullets have moved and enterWeapon starts the reload over; cut off later, the filled clip is
// kept.
engine::Routine ShooterVariant::setreload(float waitTime) {
    lockForReload(true);
    canaim = false;
    isreloading = true;
    refilled_ = false;
    co_await engine::seconds(waitTime * reloadSplit);
    refillFromReserve();
    co_await engine::seconds(waitTime * (1 - reloadSplit));
    canaim = true;
    isreloading = false;
    refilled_ = false;
    lockForReload(false);
}

void ShooterVariant::refillFromReserve() {
    RifleSteps::refill(clipSize, ammo, currentammo, inventory.get());
    refilled_ = true;
}

void ShooterVariant::lockForReload(bool locked) {
    RifleSteps::lockForReload(playercontrol.get(), inventory.get(), locked);
}

void ShooterVariant::addClips(std::initializer_list<const engine::AnimationClipRef*> clips) {
    ViewModelMotion::addClips(myanimation.get(), clips);
}
