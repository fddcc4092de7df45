/*
 * Sets an animator integer on state entry; the upper bound is never drawn.
 */
#include "game/enemies/RandomStateAnimationBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

void RandomStateAnimationBehaviour::onStateEnter(engine::Animator& animator) {
    animator.setInteger("IdleAnimId", engine::Random::range(0, 2));
}
