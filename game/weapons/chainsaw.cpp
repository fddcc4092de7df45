/*
 * Chooses between running and idling on each frame and keeps the blade's damage zone in step with
 * that choice. update() settles the throw, canfire and the pose first, then calls run() or idle(),
 * or neither while the ready or hide clip plays. The zone's state lives in the triggerdamage
 * component on bladecollider, where setZone() writes it and zoneOn() reads it, so it has to be
 * cleared wherever the saw stops without reaching idle().
 */
#include "game/weapons/chainsaw.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Renderer.h"
#include "game/weapons/ViewModelMotion.h"
#include "game/weapons/triggerdamage.h"
#include "game/weapons/weaponselector.h"

void chainsaw::bind(engine::ClassInfo<chainsaw>& c) {
    c.inherits<StandaloneViewModel>()
        .field("bladecollider", &chainsaw::bladecollider)
        .field("blade", &chainsaw::blade)
        .field("fireSound", &chainsaw::fireSound)
        .field("fireAnim", &chainsaw::fireAnim)
        .field("fireAnimSpeed", &chainsaw::fireAnimSpeed)
        .field("idleAnim", &chainsaw::idleAnim)
        .field("idleAnimSpeed", &chainsaw::idleAnimSpeed)
        .field("readyAnim", &chainsaw::readyAnim)
        .field("hideAnim", &chainsaw::hideAnim)
        .field("canfire", &chainsaw::canfire)
        .method("onstart", &chainsaw::onstart)
        .method("doNormal", &chainsaw::doNormal)
        .method("doRetract", &chainsaw::doRetract);
}

void chainsaw::awake() {
    StandaloneViewModel::awake();
    ViewModelMotion::addClips(myanimation.get(), {&fireAnim, &idleAnim, &readyAnim, &hideAnim});
}

void chainsaw::onDisable() {
    StandaloneViewModel::onDisable();
    // No update() follows a hide, so without this the zone would stay as the last frame left it.
    setZone(false);
}

void chainsaw::onstart() {
    stopSources();
    retract = false;
    // A count of -1 leaves the HUD's ammunition text empty.
    if (findInventory()) inventory->InitCurrentWeaponAmmo(-1);
    setCrosshair(false);
    setZone(false);
    if (myanimation) myanimation->stop();
    playReadySound();
    ViewModelMotion::play(myanimation.get(), readyAnim);
    canfire = true;
}

void chainsaw::doNormal() {
    onstart();
}

void chainsaw::doRetract() {
    // Plays the clip and leaves retract alone; update() acts on that flag, not on this call.
    ViewModelMotion::play(myanimation.get(), hideAnim);
}

void chainsaw::update() {
    float dt = engine::Time::deltaTime();
    if (inventory) inventory->currentammo = 0;
    ViewModelMotion::blendFieldsOfView(weaponcamera, normalFOV, weaponnormalFOV, dt);
    // The saw's throw does not look at the grenade count; the thrower does.
    if (grenadePressed(false) && !playing(fireAnim)) throwGrenade();
    if (retract) {
        canfire = false;
        // Needed here as well as in idle(): while the hide clip plays neither run() nor idle() is
        // called.
        setZone(false);
    } else {
        canfire = true;
    }
    pose(2 * speed * dt, dt);
    // Both clips are left to finish, since run() and idle() would cross-fade over them.
    bool readying = playing(readyAnim) || playing(hideAnim);
    if (ViewModelMotion::fireHeld() && canfire && !readying) {
        run();
    } else if (!readying) {
        idle();
    }
}

void chainsaw::run() {
    setZone(true);
    // Started when silent, not on each frame, or the loop would begin again from its start while
    // the trigger is held.
    if (fireAudioSource && !fireAudioSource->isPlaying()) {
        fireAudioSource->setClip(fireSound);
        fireAudioSource->setLoop(true);
        fireAudioSource->play();
    }
    setPanning(1);
    if (myanimation && fireAnim) {
        myanimation->setSpeed(fireAnim->name(), fireAnimSpeed);
        myanimation->crossFade(fireAnim->name());
    }
}

void chainsaw::idle() {
    setZone(false);
    if (fireAudioSource) fireAudioSource->stop();
    if (myanimation && idleAnim) {
        myanimation->setSpeed(idleAnim->name(), idleAnimSpeed);
        myanimation->crossFade(idleAnim->name());
    }
    setPanning(0);
}

void chainsaw::setZone(bool on) {
    if (!bladecollider) return;
    if (auto* zone = bladecollider->gameObject()->getComponent<triggerdamage>()) zone->setOn = on;
}

bool chainsaw::zoneOn() const {
    // A missing collider or damage component counts as off, matching setZone(), which then does
    // nothing.
    if (!bladecollider) return false;
    auto* zone = bladecollider->gameObject()->getComponent<triggerdamage>();
    return zone && zone->setOn;
}

void chainsaw::setPanning(float value) {
    if (!blade) return;
    if (auto* r = blade->gameObject()->getComponent<engine::Renderer>()) {
        r->material().setFloat("_panning", value);
    }
}

bool chainsaw::playing(const engine::AnimationClipRef& clip) const {
    return ViewModelMotion::playing(myanimation.get(), clip);
}
