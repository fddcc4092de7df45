#pragma once
#include "engine/anim/AnimatorStateBehaviour.h"

// On an idle state: each entry picks idle variant 0 or 1 ("IdleAnimId").
class RandomStateAnimationBehaviour : public engine::AnimatorStateBehaviour {
public:
    void onStateEnter(engine::Animator& animator) override;
};
