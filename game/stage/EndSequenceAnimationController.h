#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/RefField.h"

// The player's body at the end of a stage.
class EndSequenceAnimationController : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> playerAnimator;

    static void bind(engine::ClassInfo<EndSequenceAnimationController>& c);

    void PlayDieAnimation();
    void PlayWinAnimation();
};
