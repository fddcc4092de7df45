#include "game/weapons/ShooterVariant.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/hud/UIController.h"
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
    clipSize = currentammo;
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    if (myanimation) myanimation->stop();
    onstart();
}

void ShooterVariant::onDisable() {
    genericShooter::onDisable();
    cycling_ = false;
}

void ShooterVariant::releaseCutOffSequences() {
    retract = false;
    cycling_ = false;
    show(grenadethrower, false);
    show(meleeweapon, false);
    if (isreloading) lockForReload(false);
}

void ShooterVariant::doNormal() { onstart(); }

void ShooterVariant::pickAmmo(int inventoryAmmo) {
    ammo = inventoryAmmo;
    if (currentammo <= 0) {
        canreload = true;
        reload();
    }
}

bool ShooterVariant::enterWeapon(bool showCrosshair) {
    if (myAudioSource) myAudioSource->stop();
    if (fireAudioSource) fireAudioSource->stop();
    if (!weaponfirer && rayfirer) weaponfirer = rayfirer->getComponent<raycastfire>();
    copyIntoFirer();
    if (!inventory && player) {
        inventory = player->getComponent<weaponselector>();
        if (inventory) inventory->InitCurrentWeaponAmmo(ammo);
    }
    setCrosshair(showCrosshair);
    if (myanimation) myanimation->stop();
    canreload = true;
    cycling_ = false;
    if (!isreloading) return false;
    // A reload cut off by a switch: its sequence is dead (or, shown again without a hide,
    // still running); start it over unless it had already filled the clip.
    stopCoroutine("setreload");
    stopCoroutine("deactivateShell");
    isreloading = false;
    if (!refilled_) {
        reload();
        return true;
    }
    refilled_ = false;
    canaim = true;
    lockForReload(false);
    return false;
}

void ShooterVariant::onstart() {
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
    if (!myAudioSource) return;
    myAudioSource->setClip(readySound);
    myAudioSource->setLoop(false);
    myAudioSource->setVolume(1);
    myAudioSource->play();
}

// ---- frame steps ----

void ShooterVariant::manualReload(bool keepsClip) {
    if (!Input::getButton("Reload") || currentammo == clipSize || ammo <= 0) return;
    // A magazine swap drops the clip: refuse one that would leave fewer bullets than it holds.
    if (!keepsClip && std::min(clipSize, ammo) <= currentammo) return;
    reload();
}

void ShooterVariant::handOffs(bool gate) {
    if (Input::getButton("ThrowGrenade") && !busy() && inventory && inventory->grenade > 0 &&
        gate && engine::Time::timeSinceLevelLoad() > inventory->lastGrenade + 1) {
        inventory->lastGrenade = engine::Time::timeSinceLevelLoad();
        startCoroutine(setThrowGrenade(), "setThrowGrenade");
    }
    if (Input::getButton("Melee") && !busy() && gate) startCoroutine(setMelee(), "setMelee");
}

void ShooterVariant::poseWith(float retractDelta, float step, bool useSlider) {
    if (retract) {
        canaim = canfire = false;
        moveModelTowards(retractPos, retractDelta);
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
    } else if (playerRunning()) {
        canfire = false;
        moveModelTowards(runposition, step);
        wantedrotation = {runXrotation, runYrotation, 0};
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
    } else {
        canfire = true;
        wantedrotation = {0, 0, 0};
        if (zoom && canaim) {
            inaccuracy = spreadAim;
            moveModelTowards(aimposition, step);
            weaponnextfield = weaponaimFOV;
            nextField = aimFOV - (useSlider ? zoomSliderVal : 0.0f);
        } else {
            inaccuracy = spreadNormal;
            moveModelTowards(normalposition, step);
            nextField = normalFOV;
            weaponnextfield = weaponnormalFOV;
        }
    }
}

void ShooterVariant::pullTrigger(bool autoFires, bool crosshairWhileAiming) {
    if (isreloading || !canfire) {
        setCrosshair(false);
        return;
    }
    setCrosshair(crosshairWhileAiming || weaponnextfield != weaponaimFOV);
    if (fireButton() || (autoFires && autoFireAim())) fire();
}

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
    if (UIController* hud = engine::findObjectOfType<UIController>()) hud->AlertBullets(true);
}

bool ShooterVariant::fireButton() const {
    return Input::getButton("Fire1") || Input::getAxis("Fire1") > 0.1f;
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
    if (busy() || currentammo <= 0) return;
    kick(-0.05f, -0.01f);
    startCoroutine(flashthemuzzle(), "flashthemuzzle");
    if (weaponfirer) weaponfirer->fire();
    shotSound(fireAudioSource.get(), 0.1f);
    if (myanimation && fireAnim) myanimation->setSpeed(fireAnim->name(), fireAnimSpeed);
    playClip(fireAnim);
    currentammo -= 1;
    startCoroutine(ejectshell(shellejectdelay), "ejectshell");
    if (currentammo <= 0) reload();
}

engine::Routine ShooterVariant::flashAt(engine::Ref<engine::GameObject> flash,
                                        engine::Ref<engine::GameObject> smoke) {
    if (smoke) {
        if (auto* ps = smoke->getComponent<engine::ParticleSystem>()) ps->emit(1);
    }
    if (!flash) co_return;
    flash->transform()->setLocalEulerAngles({0, 0, engine::Random::range(0.0f, 360.0f)});
    flash->setActive(true);
    co_await engine::seconds(0.05f);
    if (flash) flash->setActive(false);
}

engine::Routine ShooterVariant::ejectshell(float waitTime) { return ejectAt(shellPos, waitTime); }

engine::Routine ShooterVariant::ejectAt(engine::Ref<engine::GameObject> at, float waitTime) {
    co_await engine::seconds(waitTime);
    if (!shell || !at) co_return;
    engine::Transform& t = *at->transform();
    engine::GameObject* copy = engine::instantiate(shell, t.position(), t.rotation());
    if (!copy) co_return;
    if (auto* body = copy->getComponent<engine::Rigidbody>()) {
        body->addRelativeForce(shellForce);
        body->addRelativeTorque(shellTorque);
    }
}

// ---- reloading ----

void ShooterVariant::reload() { startMagazineReload(reloadAnim, reloadSound, false); }

void ShooterVariant::startMagazineReload(const engine::AnimationClipRef& clip,
                                         const engine::AudioClipRef& sound, bool hideMagazine) {
    if (busy() || !canreload || isreloading) return;
    float length = clipLength(clip);
    startCoroutine(setreload(length), "setreload");
    if (hideMagazine) startCoroutine(deactivateShell(length * 0.5f), "deactivateShell");
    if (myAudioSource) {
        myAudioSource->setClip(sound);
        myAudioSource->setLoop(false);
        myAudioSource->setVolume(1);
        myAudioSource->play();
    }
    playClip(clip);
}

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
    // What is left in the clip is dropped, not returned to the reserve.
    int taken = std::min(clipSize, ammo);
    currentammo = taken;
    ammo -= taken;
    refilled_ = true;
    if (inventory) inventory->UpdateCurrentWeaponAmmo(ammo);
}

void ShooterVariant::lockForReload(bool locked) {
    setPlayerCanClimb(!locked);
    if (inventory) inventory->canswitch = !locked;
}

void ShooterVariant::addClips(std::initializer_list<const engine::AnimationClipRef*> clips) {
    if (!myanimation) return;
    for (const auto* clip : clips) {
        if (*clip && !myanimation->getClip((*clip)->name())) myanimation->addClip(*clip);
    }
}
