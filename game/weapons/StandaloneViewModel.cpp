/*
 * Moves and turns a weapon's view model and runs its grenade throw. awake finds the controller and
 * animation, while the selector is looked up later through findInventory. The throw coroutine and
 * pose() meet in the retract flag: while it is set, pose() pulls the model back and the throwing
 * hand is shown instead. grenadePressed has to say yes before throwGrenade is called.
 */
#include "game/weapons/StandaloneViewModel.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "game/player/playercontroller.h"
#include "game/weapons/ViewModelMotion.h"
#include "game/weapons/weaponselector.h"

void StandaloneViewModel::bind(engine::ClassInfo<StandaloneViewModel>& c) {
    c.field("normalposition", &StandaloneViewModel::normalposition)
        .field("retractPos", &StandaloneViewModel::retractPos)
        .field("speed", &StandaloneViewModel::speed)
        .field("player", &StandaloneViewModel::player)
        .field("normalFOV", &StandaloneViewModel::normalFOV)
        .field("weaponnormalFOV", &StandaloneViewModel::weaponnormalFOV)
        .field("myAudioSource", &StandaloneViewModel::myAudioSource)
        .field("fireAudioSource", &StandaloneViewModel::fireAudioSource)
        .field("readySound", &StandaloneViewModel::readySound)
        .field("weaponcamera", &StandaloneViewModel::weaponcamera)
        .field("runXrotation", &StandaloneViewModel::runXrotation)
        .field("runYrotation", &StandaloneViewModel::runYrotation)
        .field("runposition", &StandaloneViewModel::runposition)
        .field("retract", &StandaloneViewModel::retract)
        .field("grenadethrower", &StandaloneViewModel::grenadethrower)
        .method("setThrowGrenade", &StandaloneViewModel::setThrowGrenade);
}

// Without a player, playercontrol stays null and playerRunning() simply answers false.
void StandaloneViewModel::awake() {
    if (player) playercontrol = player->gameObject()->getComponent<playercontroller>();
    myanimation = gameObject()->getComponent<engine::Animation>();
}

void StandaloneViewModel::onDisable() {
    // Hiding ends the throw sequence: do not stay retracted with the hand out.
    retract = false;
    if (grenadethrower) grenadethrower->gameObject()->setActive(false);
}

void StandaloneViewModel::stopSources() {
    if (myAudioSource) myAudioSource->stop();
    if (fireAudioSource) fireAudioSource->stop();
}

// True only on the call that finds the selector, so the caller can do first-time work once. False
// also means it was already known, so this is no test for having one.
bool StandaloneViewModel::findInventory() {
    if (inventory || !player) return false;
    inventory = player->gameObject()->getComponent<weaponselector>();
    return bool(inventory);
}

void StandaloneViewModel::setCrosshair(bool on) {
    if (inventory) inventory->showAIM(on);
}

bool StandaloneViewModel::grenadePressed(bool needsGrenade) const {
    if (!engine::Input::getButton("ThrowGrenade") || !inventory) return false;
    if (needsGrenade && inventory->grenade <= 0) return false;
    // After a throw at 10 s the next is accepted only past 11 s. The time is kept on the selector,
    // not on this weapon.
    return engine::Time::timeSinceLevelLoad() > inventory->lastGrenade + 1;
}

// Uses inventory without a check, relying on grenadePressed having refused a null one. The stamp
// is set at once, so a button still held does not start a second throw on the next frame.
void StandaloneViewModel::throwGrenade() {
    inventory->lastGrenade = engine::Time::timeSinceLevelLoad();
    startCoroutine(setThrowGrenade(), "setThrowGrenade");
}

engine::Routine StandaloneViewModel::setThrowGrenade() {
    retract = true;
    engine::Ref<engine::GameObject> hand;
    if (grenadethrower) hand = grenadethrower->gameObject();
    ViewModelMotion::show(hand, true);
    if (hand) hand->broadcastMessage("throwstuff", {}, engine::SendMode::RequireReceiver);
    // retract stays set for this whole wait, the length of the hand's throw clip, so pose() keeps
    // the weapon out of the way.
    co_await engine::seconds(ViewModelMotion::namedClipLength(hand, "throwAnim"));
    retract = false;
    ViewModelMotion::show(hand, false);
}

// Retracting outranks running, and leaves wantedrotation as it was, so the model goes on turning
// to its last target. retractDelta is used as given and must already be scaled by frame time,
// unlike speed: at speed 5 and dt 0.02 the step is 0.1 and the turn 0.3.
void StandaloneViewModel::pose(float retractDelta, float dt) {
    engine::Transform& t = *transform();
    float step = speed * dt;
    if (retract) {
        ViewModelMotion::moveTowards(t, retractPos, retractDelta);
    } else if (playerRunning()) {
        ViewModelMotion::moveTowards(t, runposition, step);
        wantedrotation = {runXrotation, runYrotation, 0};
    } else {
        ViewModelMotion::moveTowards(t, normalposition, step);
        wantedrotation = {0, 0, 0};
    }
    ViewModelMotion::turnTowards(t, wantedrotation, 3 * step);
}

bool StandaloneViewModel::playerRunning() const {
    return playercontrol && playercontrol->running;
}

void StandaloneViewModel::playReadySound() {
    if (!myAudioSource) return;
    // Loop and volume are set on every call, so what an earlier sound left on the source does not
    // carry over.
    myAudioSource->setClip(readySound);
    myAudioSource->setLoop(false);
    myAudioSource->setVolume(1);
    myAudioSource->play();
}
