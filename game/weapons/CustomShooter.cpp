/*
 * Supplies the steps from which a family of guns builds its frame, its shots and its reloads; fire
 * and reload are empty here and get their work from the derived class. Showing the weapon runs
 * enterWeapon and then readyWeapon, unless a reload was cut short and has to start over. After
 * that, fixedRetractFrame leads from the manual reload through the pose to the trigger. canfire,
 * canreload, isreloading and refilled_ carry the state between these steps, and isreloading
 * outlives a hide so that the next show can pick the reload up.
 */
#include "game/weapons/CustomShooter.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/player/playercontroller.h"
#include "game/stage/StageHud.h"
#include "game/weapons/RifleSteps.h"
#include "game/weapons/ViewModelMotion.h"
#include "game/weapons/weaponselector.h"

using engine::Input;

void CustomShooter::bind(engine::ClassInfo<CustomShooter>& c) {
    c.inherits<genericShooter>()
        .method("onstart", &CustomShooter::onstart)
        .method("doNormal", &CustomShooter::doNormal)
        .method("pickAmmo", &CustomShooter::pickAmmo)
        .method("fire", &CustomShooter::fire)
        .method("reload", &CustomShooter::reload);
    // Only the reference rifle plays its ready sound on the selector's message.
    dropMethods(c, {"PlayReadySound"});
}

// ---- lifecycle ----

void CustomShooter::awake() {
    genericShooter::awake();
}

void CustomShooter::start() {
    // The clip count set in the scene or by the selector becomes the capacity.
    clipSize = currentammo;
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    if (myanimation) myanimation->stop();
    onstart();
}

void CustomShooter::onDisable() {
    zoom = false;
    if (fullResetOnDisable) {
        zoomSliderVal = 0;
        nextField = normalFOV;
    }
    // Hiding ends every sequence: undo what a cut-off throw, strike or reload left behind, or the
    // weapon could never fire again and the selector never switch again.
    retract = false;
    show(grenadethrower, false);
    show(meleeweapon, false);
    // Only the player and the selector are freed. isreloading stays true, because enterWeapon
    // reads it at the next show; the member lockForReload would clear it and lose the interrupted
    // reload.
    if (isreloading) RifleSteps::lockForReload(playercontrol.get(), inventory.get(), false);
}

void CustomShooter::onstart() {
    if (enterWeapon()) return;
    readyWeapon();
}

void CustomShooter::doNormal() {
    onstart();
}

void CustomShooter::pickAmmo(int inventoryAmmo) {
    ammo = inventoryAmmo;
    if (currentammo <= 0) {
        canreload = true;
        reload();
    }
}

void CustomShooter::fire() {}

void CustomShooter::reload() {}

// ---- shared steps ----

bool CustomShooter::enterWeapon() {
    RifleSteps::silence(myAudioSource.get(), fireAudioSource.get());
    RifleSteps::meetSelector(inventory, player, ammo);
    setCrosshair(false);
    if (myanimation) myanimation->stop();
    // An empty weapon may have been given bullets while it was hidden.
    canreload = true;
    if (!isreloading) return false;
    // The old sequences are stopped by name before a new one starts, so that two don't refill the
    // same clip. Hidden at 2 of 30 bullets before the refill, the reload runs again from its
    // beginning; hidden after it, the clip holds its new bullets and only the locks are undone.
    for (const auto& name : reloadRoutines) stopCoroutine(name);
    isreloading = false;
    if (!refilled_) {
        reload();
        return true;
    }
    // Cut off after its refill: the clip is already full, finish instead of refilling twice.
    refilled_ = false;
    lockForReload(false);
    return false;
}

void CustomShooter::readyWeapon() {
    RifleSteps::playOnce(myAudioSource.get(), readySound);
    playClip(readyAnim);
    canaim = canfire = true;
}

bool CustomShooter::axisOrButton(const char* name) const {
    return ViewModelMotion::heldOrAxis(name);
}

bool CustomShooter::fireButton() const {
    return ViewModelMotion::fireHeld();
}

void CustomShooter::poseWith(float retractDelta, float step, bool useSlider, bool spread) {
    poseFor(retractDelta, step, useSlider, spread);
}

// While the clip is empty and the reserve isn't, each call asks for a reload, so a member's reload
// must cope with calls during its own sequence. With both at zero, firing and reloading are
// locked; readyWeapon gives back canfire, and pickAmmo or enterWeapon canreload.
void CustomShooter::outOfBullets(bool alertHud) {
    if (currentammo > 0) return;
    if (ammo > 0) {
        reload();
        return;
    }
    canfire = canreload = false;
    if (alertHud) {
        if (StageHud* hud = engine::findObjectOfType<StageHud>()) hud->AlertBullets(true);
    }
    if (fireButton() && myAudioSource && !myAudioSource->isPlaying() && emptySound) {
        myAudioSource->playOneShot(emptySound);
    }
}

void CustomShooter::pullTrigger() {
    if (!isreloading && canfire) {
        // Hidden while aiming.
        setCrosshair(weaponnextfield != weaponaimFOV);
        if (fireButton()) fire();
    } else {
        setCrosshair(false);
    }
}

void CustomShooter::manualReload() {
    // A manual reload that would leave fewer bullets in the clip is refused, as on the rifle.
    if (RifleSteps::magazineSwapWanted(currentammo, clipSize, ammo)) reload();
}

// outOfBullets has to run before pullTrigger: with clip and reserve empty it clears canfire before
// the trigger is read, so no shot leaves in that frame. The retract rate is fixed at 5 per second,
// which makes 0.1 for a frame of 0.02 s, while the pose and turn step follows speed.
void CustomShooter::fixedRetractFrame(bool manualReloads, bool useSlider, bool alertHud) {
    float dt = engine::Time::deltaTime();
    float step = speed * dt;
    if (manualReloads) manualReload();
    blendFieldsOfView(dt);
    if (inventory) inventory->currentammo = currentammo;
    grenadeAndMelee();
    poseWith(5 * dt, step, useSlider, false);
    turnModel(step);
    outOfBullets(alertHud);
    pullTrigger();
}

void CustomShooter::kick() {
    RifleSteps::kick(*transform());
}

void CustomShooter::shotSound() {
    RifleSteps::playPitched(fireAudioSource.get(), fireSound);
}

void CustomShooter::playFireClip() {
    if (myanimation && fireAnim) myanimation->setSpeed(fireAnim->name(), fireAnimSpeed);
    playClip(fireAnim);
}

engine::GameObject* CustomShooter::spawnAt(const engine::TemplateRef& what,
                                           const engine::Ref<engine::GameObject>& at) {
    if (!what || !at) return nullptr;
    engine::Transform& t = *at->transform();
    return engine::instantiate(what, t.position(), t.rotation());
}

engine::GameObject* CustomShooter::launchAt(const engine::TemplateRef& what,
                                            const engine::Ref<engine::GameObject>& at) {
    if (!what || !at) return nullptr;
    engine::Transform& t = *at->transform();
    // Without a weapon camera the round takes the muzzle's own rotation.
    const engine::Quat look = weaponcamera ? weaponcamera->transform()->rotation() : t.rotation();
    return engine::instantiate(what, t.position(), look);
}

void CustomShooter::playReloadClip(const engine::AnimationClipRef& clip,
                                   const engine::AudioClipRef& sound) {
    RifleSteps::playOnce(myAudioSource.get(), sound);
    playClip(clip);
}

// canfire is left alone, since pullTrigger already holds fire while isreloading is set.
void CustomShooter::lockForReload(bool locked) {
    RifleSteps::lockForReload(playercontrol.get(), inventory.get(), locked);
    canaim = !locked;
    isreloading = locked;
}

void CustomShooter::refillFromReserve() {
    RifleSteps::refill(clipSize, ammo, currentammo, inventory.get());
    // enterWeapon reads this flag to tell a hide after the refill from one before it, so it has to
    // be false again when the next reload begins.
    refilled_ = true;
}

// The references are held by value because the routine outlives the call, and flash is tested
// again after the wait since its object may be gone by then.
engine::Routine CustomShooter::flashAt(engine::Ref<engine::GameObject> flash,
                                       engine::Ref<engine::GameObject> smoke, float shownFor) {
    if (!RifleSteps::showFlash(flash, smoke)) co_return;
    co_await engine::seconds(shownFor);
    if (flash) flash->setActive(false);
}

void CustomShooter::addClips(std::initializer_list<const engine::AnimationClipRef*> clips) {
    ViewModelMotion::addClips(myanimation.get(), clips);
}
