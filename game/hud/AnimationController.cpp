/*
 * Turns the player model about its vertical axis, a little each frame, until it reaches the target
 * yaw. can_move starts out true, so the turn begins without a call to PlayWinAnimation, which only
 * sets the flag again.
 */
#include "game/hud/AnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"

void AnimationController::bind(engine::ClassInfo<AnimationController>& c) {
    c.field("player", &AnimationController::player)
        .field("can_move", &AnimationController::can_move)
        .field("target", &AnimationController::target)
        .field("speed", &AnimationController::speed)
        .method("PlayWinAnimation", &AnimationController::PlayWinAnimation)
        .method("PlayLoseAnimation", &AnimationController::PlayLoseAnimation);
}

void AnimationController::update() {
    if (!can_move || !player) return;
    engine::Transform* t = player->transform();
    // The step is at most 180 degrees per second: a 0.02 s frame turns 3.6 degrees, and a turn of
    // 130 degrees takes about 0.72 s.
    float yaw = engine::math::moveTowardsAngle(t->localEulerAngles().y, target,
                                               180 * engine::Time::deltaTime());
    // Pitch and roll are set to 0 each frame, so a tilt given to the model elsewhere is lost while
    // this runs.
    t->setLocalRotation(engine::math::euler(0, yaw, 0));
}

void AnimationController::PlayWinAnimation() {
    can_move = true;
    engine::Log::info("AnimationController :: PlayWinAnimation");
}
