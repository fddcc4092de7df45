#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

// Turns a model (on the win screen) to a fixed heading.
class AnimationController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> player;
    bool can_move = true;
    float target = -130;  // degrees of yaw
    float speed = 40;     // kept for scene data; the turn rate is fixed

    static void bind(engine::ClassInfo<AnimationController>& c);
    void update() override;
    void PlayWinAnimation();
    void PlayLoseAnimation() {}
};
