/*
 * Burns fuel while the trigger is held and freezes the flame otherwise. In update(), choosePose()
 * sets canfire, outOfFuel() may clear it and burn() then reads it; when burn() returns false,
 * quench() puts out the light, sound and particles. Reloads, throws and strikes run as timed
 * routines that talk to the frame through isreloading and retract. Hiding the weapon cuts those
 * routines off, so onDisable() and onstart() between them undo or finish what was left, with
 * refilled_ telling how far a reload had come.
 */
#include "game/weapons/flamethrower.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/input/Input.h"
#include "game/player/playercontroller.h"
#include "game/weapons/RifleSteps.h"
#include "game/weapons/ViewModelMotion.h"
#include "game/weapons/weaponselector.h"

using engine::Input;

void flamethrower::bind(engine::ClassInfo<flamethrower>& c) {
    c.inherits<FPSCommonWeaponSpecs>()
        .field("normalposition", &flamethrower::normalposition)
        .field("aimposition", &flamethrower::aimposition)
        .field("aimrotation", &flamethrower::aimrotation)
        .field("retractPos", &flamethrower::retractPos)
        .field("myAudioSource", &flamethrower::myAudioSource)
        .field("fireAudioSource", &flamethrower::fireAudioSource)
        .field("emptySound", &flamethrower::emptySound)
        .field("fireSound", &flamethrower::fireSound)
        .field("readySound", &flamethrower::readySound)
        .field("reloadSound", &flamethrower::reloadSound)
        .field("fireAnim", &flamethrower::fireAnim)
        .field("reloadAnim", &flamethrower::reloadAnim)
        .field("readyAnim", &flamethrower::readyAnim)
        .field("hideAnim", &flamethrower::hideAnim)
        .field("weaponcamera", &flamethrower::weaponcamera)
        .field("runXrotation", &flamethrower::runXrotation)
        .field("runYrotation", &flamethrower::runYrotation)
        .field("runposition", &flamethrower::runposition)
        .field("canaim", &flamethrower::canaim)
        .field("canfire", &flamethrower::canfire)
        .field("canreload", &flamethrower::canreload)
        .field("retract", &flamethrower::retract)
        .field("isreloading", &flamethrower::isreloading)
        .field("grenadethrower", &flamethrower::grenadethrower)
        .field("meleeweapon", &flamethrower::meleeweapon)
        .field("player", &flamethrower::player)
        .field("zoom", &flamethrower::zoom)
        .field("flames", &flamethrower::flames)
        .field("flamelight", &flamethrower::flamelight)
        .method("onstart", &flamethrower::onstart)
        .method("doNormal", &flamethrower::doNormal)
        .method("doRetract", &flamethrower::doRetract)
        .method("ZoomPressed", &flamethrower::ZoomPressed)
        .method("pickAmmo", &flamethrower::pickAmmo)
        .method("reload", &flamethrower::reload);
}

// ---- lifecycle ----

void flamethrower::awake() {
    if (player) playercontrol = player->getComponent<playercontroller>();
    myanimation = gameObject()->getComponent<engine::Animation>();
    ViewModelMotion::addClips(myanimation.get(), {&fireAnim, &reloadAnim, &readyAnim, &hideAnim});
}

void flamethrower::start() {
    // Unlike the other guns the clip capacity is not taken from the clip count here.
    curve = {{0, 0.1f}, {0.75f, 1}};
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    if (myanimation) myanimation->stop();
    onstart();
}

void flamethrower::onDisable() {
    zoom = false;
    nextField = normalFOV;
    quench();
    // Hiding ends every sequence: undo what a cut-off throw, strike or reload left behind.
    retract = false;
    ViewModelMotion::show(grenadethrower, false);
    ViewModelMotion::show(meleeweapon, false);
    // isreloading itself stays set, so that onstart() can tell a reload was cut off; here just the
    // lock on player and inventory is lifted.
    if (isreloading) RifleSteps::lockForReload(playercontrol.get(), inventory.get(), false);
}

// Can end in three ways: an ordinary entry plays the ready clip, a reload cut off before its
// refill starts over, and one cut off after its refill is closed and goes on to the ready clip.
void flamethrower::onstart() {
    RifleSteps::silence(myAudioSource.get(), fireAudioSource.get());
    RifleSteps::meetSelector(inventory, player, ammo);
    ViewModelMotion::show(flamelight, false);
    if (myanimation) myanimation->stop();
    // Fuel given while hidden must be able to reload an empty tank.
    canreload = true;
    if (isreloading) {
        // doNormal() can lead here with no hide before it, while the routine is still running.
        // isreloading has to be cleared before reload(), which refuses while it is set.
        stopCoroutine("setreload");
        isreloading = false;
        if (!refilled_) {
            reload();
            return;
        }
        // Cut off after its refill: finish it instead of refilling twice.
        refilled_ = false;
        canaim = true;
        RifleSteps::lockForReload(playercontrol.get(), inventory.get(), false);
    }
    RifleSteps::playOnce(myAudioSource.get(), readySound);
    ViewModelMotion::play(myanimation.get(), readyAnim);
    canaim = canfire = true;
}

void flamethrower::doNormal() {
    onstart();
}

void flamethrower::doRetract() {
    ViewModelMotion::play(myanimation.get(), hideAnim);
}

void flamethrower::ZoomPressed() {
    zoom = !zoom;
}

// inventoryAmmo replaces the reserve, it is not added to it. outOfFuel() may have shut canreload
// on an empty tank; unless it is opened here, reload() would refuse the new fuel.
void flamethrower::pickAmmo(int inventoryAmmo) {
    ammo = inventoryAmmo;
    if (currentammo <= 0) {
        canreload = true;
        reload();
    }
}

// ---- the frame ----

void flamethrower::update() {
    float dt = engine::Time::deltaTime();
    // A manual reload that would leave less fuel in the tank is refused, as on the rifles.
    if (RifleSteps::magazineSwapWanted(currentammo, clipSize, ammo)) reload();
    ViewModelMotion::blendFieldsOfView(weaponcamera, nextField, weaponnextfield, dt);
    if (inventory) inventory->currentammo = currentammo;
    handOffs();
    // Has to come before outOfFuel(): later it would set canfire again for an empty weapon.
    choosePose(speed * dt);
    outOfFuel();
    if (!burn(dt)) quench();
}

void flamethrower::handOffs() {
    // The gap is one second of level time: after a throw at 12 s the next one waits until past 13
    // s. Stamping lastGrenade before the routine starts also stops a held button from starting a
    // second one on the next frame.
    if (Input::getButton("ThrowGrenade") && flameOff() && inventory &&
        engine::Time::timeSinceLevelLoad() > inventory->lastGrenade + 1) {
        // The thrower itself checks the grenade count.
        inventory->lastGrenade = engine::Time::timeSinceLevelLoad();
        startCoroutine(setThrowGrenade(), "setThrowGrenade");
    }
    if (Input::getButton("Melee") && flameOff()) startCoroutine(setMelee(), "setMelee");
}

void flamethrower::choosePose(float step) {
    engine::Transform& t = *transform();
    // Retract wins over running and aiming. The other branches do not set canaim back, so the
    // throw and strike routines do it when they end.
    if (retract) {
        canaim = canfire = false;
        ViewModelMotion::moveTowards(t, retractPos, 2 * step);
        wantedrotation = {0, 0, 0};  // the grenade and melee hands throw along the look
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
    } else if (playercontrol && playercontrol->running) {
        // Running leaves zoom and canaim as they are, so an aimed weapon returns to its aimed pose
        // when the run ends.
        canfire = false;
        ViewModelMotion::moveTowards(t, runposition, step);
        wantedrotation = {runXrotation, runYrotation, 0};
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
    } else {
        canfire = true;
        wantedrotation = {0, 0, 0};
        if (zoom && canaim) {
            ViewModelMotion::moveTowards(t, aimposition, step);
            wantedrotation = aimrotation;
            nextField = aimFOV;
            weaponnextfield = weaponaimFOV;
        } else {
            ViewModelMotion::moveTowards(t, normalposition, step);
            nextField = normalFOV;
            weaponnextfield = weaponnormalFOV;
        }
    }
    ViewModelMotion::turnTowards(t, wantedrotation, 3 * step);
    // The jet goes along the look however the lance is turned (aimed, it comes straight).
    if (flames) flames->setLocalRotation(glm::inverse(t.localRotation()));
}

void flamethrower::outOfFuel() {
    if (currentammo > 0) return;
    if (ammo > 0) {
        reload();
        return;
    }
    // No reserve either: canreload stays shut until pickAmmo() or onstart() opens it, while
    // canfire has to be cleared on each frame because choosePose() sets it again.
    canfire = canreload = false;
    // Only the axis form clicks: the button form is tested with canfire, false here.
    if (Input::getAxis("Fire1") > 0.1f && myAudioSource && !myAudioSource->isPlaying() &&
        emptySound) {
        myAudioSource->playOneShot(emptySound);
    }
}

bool flamethrower::burn(float dt) {
    if (!ViewModelMotion::fireHeld() || !canfire || isreloading || playing(readyAnim) ||
        playing(hideAnim)) {
        return false;
    }
    burning_ = true;
    ViewModelMotion::show(flamelight, true);
    // May take the last unit; this frame still burns and outOfFuel() notices on the next one.
    drain(dt);
    setEmission(50);
    if (fireAudioSource && !fireAudioSource->isPlaying()) {
        fireAudioSource->setClip(fireSound);
        fireAudioSource->setLoop(true);
        fireAudioSource->play();
    }
    if (myanimation && fireAnim) {
        // Gives back the speed that quench() set to 0. flameOff() reads it, so a speed other than
        // 0 refuses throws and strikes while burning.
        myanimation->setSpeed(fireAnim->name(), fireAnimSpeed);
        myanimation->play(fireAnim->name());
    }
    return true;
}

// Runs on each frame that does not burn, and from onDisable(), so each step has to bear being
// repeated when the flame is already out.
void flamethrower::quench() {
    burning_ = false;
    setEmission(0);
    if (fireAudioSource) fireAudioSource->stop();
    // Frozen, not stopped: the grenade and melee inputs read the flame off from speed 0.
    if (myanimation && fireAnim) myanimation->setSpeed(fireAnim->name(), 0);
    ViewModelMotion::show(flamelight, false);
}

void flamethrower::drain(float dt) {
    // Whole units leave the clip as the burnt fuel adds up, whatever the frame rate.
    drained_ += double(kDrainPerSecond) * dt;
    // The small tolerance counts 2.9999995 as 3 in spite of rounding in the sum; the remainder
    // then falls just below zero and max() lifts it to 0.
    int whole = int(std::floor(drained_ + 1e-6));
    if (whole <= 0) return;
    drained_ = std::max(0.0, drained_ - whole);
    currentammo = std::max(0, currentammo - whole);
}

void flamethrower::setEmission(float rate) {
    if (!flames) return;
    for (auto* ps : flames->gameObject()->getComponentsInChildren<engine::ParticleSystem>(true)) {
        ps->setEmissionRate(rate);
    }
}

// ---- reload, throw and strike ----

void flamethrower::reload() {
    if (!canreload || isreloading) return;
    float length = ViewModelMotion::length(reloadAnim);
    startCoroutine(setreload(length), "setreload");
    RifleSteps::playOnce(myAudioSource.get(), reloadSound);
    ViewModelMotion::play(myanimation.get(), reloadAnim);
}

engine::Routine flamethrower::setreload(float waitTime) {
    RifleSteps::lockForReload(playercontrol.get(), inventory.get(), true);
    canaim = false;
    isreloading = true;
    refilled_ = false;
    // With a 3 s clip the fuel arrives at 1.5 s and the controls come back at 3 s. A hide in the
    // first half leaves the tank as it was.
    co_await engine::seconds(waitTime * 0.5f);
    RifleSteps::refill(clipSize, ammo, currentammo, inventory.get());
    // Forgets the part-unit burnt from the old tank, so it is not charged to the new one.
    drained_ = 0;
    // Set with no wait after the refill, so a cut-off cannot fall between the two and make
    // onstart() refill twice.
    refilled_ = true;
    co_await engine::seconds(waitTime * 0.5f);
    canaim = true;
    isreloading = false;
    refilled_ = false;
    RifleSteps::lockForReload(playercontrol.get(), inventory.get(), false);
}

engine::Routine flamethrower::setThrowGrenade() {
    retract = true;
    // handOff() returns the seconds to stay retracted. choosePose() clears canaim meanwhile, hence
    // the reset below.
    co_await engine::seconds(RifleSteps::handOff(grenadethrower, "throwstuff"));
    retract = false;
    canaim = true;
    ViewModelMotion::show(grenadethrower, false);
}

engine::Routine flamethrower::setMelee() {
    // The button is read as held and flameOff() can stay true during a strike, so further calls
    // may arrive on later frames; they end here instead of striking again.
    if (meleeweapon && meleeweapon->activeSelf()) co_return;
    retract = true;
    co_await engine::seconds(RifleSteps::handOff(meleeweapon, "melee"));
    retract = false;
    canaim = true;
    ViewModelMotion::show(meleeweapon, false);
}

// ---- helpers ----

bool flamethrower::flameOff() const {
    // No animation or fire clip to read counts as off, or throws and strikes would be blocked for
    // good. The exact test against 0 works because quench() writes a plain 0.
    if (!myanimation || !fireAnim) return true;
    return myanimation->speed(fireAnim->name()) == 0;
}

bool flamethrower::playing(const engine::AnimationClipRef& clip) const {
    return ViewModelMotion::playing(myanimation.get(), clip);
}
