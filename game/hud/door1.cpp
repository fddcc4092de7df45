/*
 * Moves the door part between its start position and that position plus moveposition, a step each
 * frame. A button press is latched in update, aged in fixedUpdate and used up by onTriggerStay,
 * which flips opendoor; the next update then heads for the other goal. The move loop follows the
 * distance the part really covered, so it stops by itself at either end.
 */
#include "game/hud/door1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"

void door1::bind(engine::ClassInfo<door1>& c) {
    c.field("door", &door1::door)
        .field("myAudioSource", &door1::myAudioSource)
        .field("myAudioSource2", &door1::myAudioSource2)
        .field("moveSound", &door1::moveSound)
        .field("actionsound", &door1::actionsound)
        .field("canOpen", &door1::canOpen)
        .field("speed", &door1::speed)
        .field("moveposition", &door1::moveposition)
        .field("opendoor", &door1::opendoor);
}

void door1::start() {
    if (!door) return;
    startposition = oldposition = currentposition = door->localPosition();
}

void door1::update() {
    // Expiry comes before the new read, so a press made this frame starts with 0 steps and cannot
    // be dropped before physics has run.
    if (pressHeld_ && stepsSincePress_ > 0) pressHeld_ = false;
    if (engine::Input::getButtonDown("Action")) pressHeld_ = true, stepsSincePress_ = 0;
    if (!door) return;
    currentposition = door->localPosition();
    // Distance covered since the last frame's reading, not a speed per second: at speed 2 and a
    // 0.02 s frame it is 0.04. Both positions are read before this frame's move, so the sound
    // reacts one frame late.
    doorvelocity = glm::distance(currentposition, oldposition);
    engine::Vec3 goal = opendoor ? startposition + moveposition : startposition;
    door->setLocalPosition(
        engine::math::moveTowards(currentposition, goal, speed * engine::Time::deltaTime()));
    moveSoundFollows();
    oldposition = currentposition;
}

void door1::moveSoundFollows() {
    if (!myAudioSource) return;
    if (doorvelocity == 0) return myAudioSource->stop();
    if (myAudioSource->isPlaying()) return;
    myAudioSource->setClip(moveSound);
    myAudioSource->setLoop(true);
    myAudioSource->play();
}

void door1::fixedUpdate() {
    if (pressHeld_) ++stepsSincePress_;
}

void door1::onTriggerStay(engine::Collider* other) {
    if (!other || !other->compareTag("Player") || !canOpen || !pressHeld_) return;
    // Cleared at once, or a second player collider in the same step would flip the door back.
    pressHeld_ = false;
    if (myAudioSource2 && actionsound) myAudioSource2->playOneShot(actionsound);
    opendoor = !opendoor;
}
