/*
 * Runs a weapon that fires and reloads like a rifle but raises a guard on the aim button. start
 * records the clip size, and onstart readies the weapon, both then and through doNormal. update
 * works in a fixed order: manual reload, spread and view, grenade or melee, pose, guard clip,
 * empty clip, trigger. The pose step sets flags that the later steps read. Longer sequences are
 * coroutines that hold isreloading, retract or canfire2 until they end, and onDisable and onstart
 * repair those flags after a cut-off.
 */
#include "game/weapons/shield.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "game/player/playercontroller.h"
#include "game/weapons/RifleSteps.h"
#include "game/weapons/ViewModelMotion.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

using engine::Input;

void shield::bind(engine::ClassInfo<shield>& c) {
    c.field("normalposition", &shield::normalposition)
        .field("retractPos", &shield::retractPos)
        .field("normalFOV", &shield::normalFOV)
        .field("weaponnormalFOV", &shield::weaponnormalFOV)
        .field("speed", &shield::speed)
        .field("myAudioSource", &shield::myAudioSource)
        .field("fireAudioSource", &shield::fireAudioSource)
        .field("emptySound", &shield::emptySound)
        .field("fireSound", &shield::fireSound)
        .field("readySound", &shield::readySound)
        .field("reloadSound", &shield::reloadSound)
        .field("projectilecount", &shield::projectilecount)
        .field("inaccuracy", &shield::inaccuracy)
        .field("spreadNormal", &shield::spreadNormal)
        .field("spreadAim", &shield::spreadAim)
        .field("force", &shield::force)
        .field("damage", &shield::damage)
        .field("range", &shield::range)
        .field("fireAnim", &shield::fireAnim)
        .field("fireAnimSpeed", &shield::fireAnimSpeed)
        .field("reloadAnim", &shield::reloadAnim)
        .field("readyAnim", &shield::readyAnim)
        .field("hideAnim", &shield::hideAnim)
        .field("guardAnim", &shield::guardAnim)
        .field("unguardAnim", &shield::unguardAnim)
        .field("shell", &shield::shell)
        .field("shellPos", &shield::shellPos)
        .field("shellejectdelay", &shield::shellejectdelay)
        .field("ammo", &shield::ammo)
        .field("currentammo", &shield::currentammo)
        .field("clipSize", &shield::clipSize)
        .field("muzzle", &shield::muzzle)
        .field("muzzlesmoke", &shield::muzzlesmoke)
        .field("clipShell", &shield::clipShell)
        .field("weaponcamera", &shield::weaponcamera)
        .field("recoilCamera", &shield::recoilCamera)
        .field("runXrotation", &shield::runXrotation)
        .field("runYrotation", &shield::runYrotation)
        .field("runposition", &shield::runposition)
        .field("canaim", &shield::canaim)
        .field("canfire", &shield::canfire)
        .field("canreload", &shield::canreload)
        .field("retract", &shield::retract)
        .field("isreloading", &shield::isreloading)
        .field("canfire2", &shield::canfire2)
        .field("grenadethrower", &shield::grenadethrower)
        .field("meleeweapon", &shield::meleeweapon)
        .field("rayfirer", &shield::rayfirer)
        .field("player", &shield::player)
        .field("cameracontroller", &shield::cameracontroller)
        .method("onstart", &shield::onstart)
        .method("doNormal", &shield::doNormal)
        .method("doRetract", &shield::doRetract)
        .method("pickAmmo", &shield::pickAmmo)
        .method("fire", &shield::fire)
        .method("reload", &shield::reload);
}

// ---- lifecycle ----

void shield::awake() {
    if (rayfirer) weaponfirer = rayfirer->getComponent<raycastfire>();
    if (player) playercontrol = player->getComponent<playercontroller>();
    myanimation = gameObject()->getComponent<engine::Animation>();
    ViewModelMotion::addClips(myanimation.get(), {&fireAnim, &reloadAnim, &readyAnim, &hideAnim,
                                                  &guardAnim, &unguardAnim});
}

void shield::start() {
    // The clip size is whatever the weapon starts loaded with, so currentammo must hold a full
    // clip here; a value bound to clipSize is overwritten.
    clipSize = currentammo;
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    // Matching the two flags keeps the first update from playing a guard clip when the pose has
    // not changed.
    lastguarding = isguarding;
    if (myanimation) myanimation->stop();
    onstart();
}

void shield::onDisable() {
    nextField = normalFOV;
    // Hiding ends every sequence: undo what a cut-off throw, strike or reload left behind.
    retract = false;
    canfire2 = true;
    ViewModelMotion::show(grenadethrower, false);
    ViewModelMotion::show(meleeweapon, false);
    // isreloading itself stays set: onstart reads it, together with refilled_, to decide whether
    // the reload must run again or only be closed.
    if (isreloading) lockForReload(false);
}

void shield::onstart() {
    RifleSteps::silence(myAudioSource.get(), fireAudioSource.get());
    if (!weaponfirer && rayfirer) weaponfirer = rayfirer->getComponent<raycastfire>();
    copyIntoFirer();
    RifleSteps::meetSelector(inventory, player, ammo);
    setCrosshair(false);
    if (myanimation) myanimation->stop();
    canreload = true;
    // A reload was cut off by hiding. reload() refuses while a clip plays, canreload is false or
    // isreloading is set, so the animation is stopped and both flags are put right before it is
    // called. If the refill had not happened yet, the whole reload starts over and the ready sound
    // and clip are skipped.
    if (isreloading) {
        stopCoroutine("setreload");
        stopCoroutine("deactivateShell");
        isreloading = false;
        if (!refilled_) {
            reload();
            return;
        }
        // Cut off after the refill: the clip is full already.
        refilled_ = false;
        canaim = true;
        lockForReload(false);
    }
    // deactivateShell may have been stopped while the shell was hidden, so it is shown again here.
    ViewModelMotion::show(clipShell, true);
    RifleSteps::playOnce(myAudioSource.get(), readySound);
    play(readyAnim);
    canaim = canfire = true;
    setCrosshair(true);
}

void shield::doNormal() {
    onstart();
}

void shield::doRetract() {
    play(hideAnim);
}

// Replaces the reserve count rather than adding to it. emptyClip clears canreload when clip and
// reserve are both out, so it must be set again here or the reload would be refused.
void shield::pickAmmo(int inventoryAmmo) {
    ammo = inventoryAmmo;
    if (currentammo <= 0) {
        canreload = true;
        reload();
    }
}

// ---- the frame ----

void shield::update() {
    float dt = engine::Time::deltaTime();
    // Scales all view model motion to the frame time. With speed 5 and a 0.02 s frame, step is
    // 0.1: the normal and running poses move by at most 0.1, the retract by 0.2, and the turn is
    // given 0.3.
    float step = speed * dt;
    // As the rifle: a manual reload that would leave fewer bullets in the clip is refused.
    if (RifleSteps::magazineSwapWanted(currentammo, clipSize, ammo)) reload();
    if (weaponfirer) weaponfirer->inaccuracy = inaccuracy;
    blendFieldsOfView(dt);
    if (inventory) inventory->currentammo = currentammo;
    grenadeAndMelee();
    choosePose(step);
    // Compared after choosePose has set this frame's value and before lastguarding is updated at
    // the end, so a guard clip starts once per change and not on every frame the button is held.
    if (isguarding != lastguarding) startCoroutine(doguard(), "doguard");
    ViewModelMotion::turnTowards(*transform(), wantedrotation, 3 * step);
    // Must stay between choosePose and trigger: choosePose may have just set canfire to true, and
    // emptyClip takes it back when no ammo is left, before trigger shows the crosshair or fires.
    emptyClip();
    trigger();
    lastguarding = isguarding;
}

void shield::blendFieldsOfView(float dt) {
    ViewModelMotion::blendFieldsOfView(weaponcamera, nextField, weaponnextfield, dt);
}

void shield::grenadeAndMelee() {
    if (RifleSteps::grenadeWanted(inventory.get(), canfire2, clipPlaying())) {
        startCoroutine(setThrowGrenade(), "setThrowGrenade");
    }
    if (Input::getButton("Melee") && !clipPlaying() && canfire2) {
        startCoroutine(setMelee(), "setMelee");
    }
}

void shield::choosePose(float step) {
    engine::Transform& t = *transform();
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    // Retracting wins over running and guarding. The canaim cleared here is given back by
    // setThrowGrenade or setMelee when they end, or by onstart if hiding cut them off.
    if (retract) {
        canaim = false;
        isguarding = false;
        t.setLocalPosition(engine::math::moveTowards(t.localPosition(), retractPos, 2 * step));
    } else if (playerRunning()) {
        canfire = false;
        isguarding = false;
        t.setLocalPosition(engine::math::moveTowards(t.localPosition(), runposition, step));
        wantedrotation = {runXrotation, runYrotation, 0};
    } else {
        wantedrotation = {0, 0, 0};
        bool aim = Input::getButton("Aim") || Input::getAxis("Aim") > 0.1f;
        isguarding = aim && canaim;
        // The guard blocks firing. canfire is worked out anew on every frame in this branch, which
        // also restores it after a run.
        canfire = !isguarding;
        inaccuracy = spreadNormal;
        t.setLocalPosition(engine::math::moveTowards(t.localPosition(), normalposition, step));
    }
}

void shield::emptyClip() {
    if (currentammo >= 1) return;
    if (ammo >= 1) {
        // Asked again on each frame the clip is empty. reload() refuses while another clip plays,
        // such as the last shot's, so the repeat starts it as soon as that clip ends.
        reload();
        return;
    }
    canreload = canfire = false;
    if (ViewModelMotion::fireHeld() && myAudioSource && !myAudioSource->isPlaying() && emptySound) {
        myAudioSource->playOneShot(emptySound);
    }
}

void shield::trigger() {
    if (!isreloading && canfire) {
        setCrosshair(true);
        if (ViewModelMotion::fireHeld()) fire();
    } else {
        setCrosshair(false);
    }
}

engine::Routine shield::doguard() {
    // Starting a reload while guarding clears canaim, which drops the guard on the next pose and
    // brings control here. Without this exit the unguard clip would cut into the reload clip.
    if (isreloading) co_return;
    const engine::AnimationClipRef& clip = isguarding ? guardAnim : unguardAnim;
    play(clip);
    co_await engine::seconds(ViewModelMotion::length(clip));
}

// ---- firing and reloading (the rifle's) ----

void shield::fire() {
    if (clipPlaying() || currentammo <= 0) return;
    RifleSteps::kick(*transform());
    startCoroutine(flashthemuzzle(), "flashthemuzzle");
    if (weaponfirer) weaponfirer->fire();
    RifleSteps::playPitched(fireAudioSource.get(), fireSound);
    // A playing clip refuses further shots, so this speed also sets the rate of fire: a 0.3 s clip
    // at speed 1.5 allows about one shot every 0.2 s.
    if (myanimation && fireAnim) myanimation->setSpeed(fireAnim->name(), fireAnimSpeed);
    play(fireAnim);
    currentammo -= 1;
    startCoroutine(ejectshell(shellejectdelay), "ejectshell");
    if (currentammo <= 0) reload();
}

void shield::reload() {
    if (clipPlaying() || !canreload || isreloading) return;
    float l = ViewModelMotion::length(reloadAnim);
    startCoroutine(setreload(l), "setreload");
    // Half the clip length matches the refill point in setreload. With a 2 s reload clip, the
    // shell reappears and the ammo changes at about 1 s, and the locks come off at about 2 s.
    startCoroutine(deactivateShell(l * 0.5f), "deactivateShell");
    RifleSteps::playOnce(myAudioSource.get(), reloadSound);
    play(reloadAnim);
}

engine::Routine shield::setreload(float waitTime) {
    lockForReload(true);
    canaim = false;
    isreloading = true;
    // refilled_ marks which half of the reload is running. It is true only between the refill and
    // the end, so a cut-off in the second half does not lead onstart to reload a second time.
    refilled_ = false;
    co_await engine::seconds(waitTime * 0.5f);
    RifleSteps::refill(clipSize, ammo, currentammo, inventory.get());
    refilled_ = true;
    co_await engine::seconds(waitTime * 0.5f);
    canaim = true;
    isreloading = false;
    refilled_ = false;
    lockForReload(false);
}

engine::Routine shield::deactivateShell(float waitTime) {
    ViewModelMotion::show(clipShell, false);
    co_await engine::seconds(waitTime);
    ViewModelMotion::show(clipShell, true);
}

engine::Routine shield::ejectshell(float waitTime) {
    co_await engine::seconds(waitTime);
    RifleSteps::ejectShell(shell, shellPos);
}

engine::Routine shield::flashthemuzzle() {
    if (!RifleSteps::showFlash(muzzle, muzzlesmoke)) co_return;
    co_await engine::seconds(0.05f);
    if (muzzle) muzzle->setActive(false);
}

engine::Routine shield::setThrowGrenade() {
    retract = true;
    // canfire2 stays false for the time handOff returns, which keeps a second throw or a strike
    // from starting over this one.
    canfire2 = false;
    co_await engine::seconds(RifleSteps::handOff(grenadethrower, "throwstuff"));
    retract = false;
    canaim = true;
    canfire2 = true;
    ViewModelMotion::show(grenadethrower, false);
}

engine::Routine shield::setMelee() {
    // An active melee object means a strike is already under way; leaving here keeps its flags and
    // timing untouched.
    if (meleeweapon && meleeweapon->activeSelf()) co_return;
    canfire2 = false;
    retract = true;
    co_await engine::seconds(RifleSteps::handOff(meleeweapon, "melee"));
    retract = false;
    canaim = true;
    canfire2 = true;
    ViewModelMotion::show(meleeweapon, false);
}

// ---- helpers ----

bool shield::clipPlaying() const {
    return myanimation && myanimation->isPlaying();
}

void shield::play(const engine::AnimationClipRef& clip) {
    ViewModelMotion::play(myanimation.get(), clip);
}

void shield::copyIntoFirer() {
    // Called when the weapon is readied. update refreshes just the spread, so changed damage,
    // range, force or projectilecount reach the firer at the next onstart.
    RifleSteps::copyIntoFirer(weaponfirer.get(), inaccuracy, damage, range, force, projectilecount);
}

void shield::setCrosshair(bool on) {
    if (inventory) inventory->showAIM(on);
}

bool shield::playerRunning() const {
    return playercontrol && playercontrol->running;
}

void shield::lockForReload(bool locked) {
    RifleSteps::lockForReload(playercontrol.get(), inventory.get(), locked);
}
