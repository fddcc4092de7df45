/*
 * Sets the animator's Die flag when the death call arrives, if an animator is set; the win call
 * can be reached by name too but changes nothing.
 */
#include "game/stage/EndSequenceAnimationController.h"

void EndSequenceAnimationController::bind(engine::ClassInfo<EndSequenceAnimationController>& c) {
    c.field("playerAnimator", &EndSequenceAnimationController::playerAnimator)
        .method("PlayDieAnimation", &EndSequenceAnimationController::PlayDieAnimation)
        .method("PlayWinAnimation", &EndSequenceAnimationController::PlayWinAnimation);
}

void EndSequenceAnimationController::PlayDieAnimation() {
    if (playerAnimator) playerAnimator->setBool("Die", true);
}

void EndSequenceAnimationController::PlayWinAnimation() {}
