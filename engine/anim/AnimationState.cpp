/*
 * Holds the play time, weight and fade of one clip on a player. Starting leaves the weight alone,
 * so the player sets it separately, at once or through a fade that later steps carry out.
 */
#include "engine/anim/AnimationState.h"

#include <cmath>

namespace engine {

// Needs a non-null clip. The wrap mode is copied, so changing it on the clip later does not affect
// this state.
AnimationState::AnimationState(AnimationClipRef clip, std::string name)
    : clip_(std::move(clip)), name_(std::move(name)), wrap_(clip_->wrapMode()) {}

float AnimationState::normalizedTime() const {
    return length() > 0 ? float(time_ / length()) : (enabled_ ? 0.f : 1.f);
}

void AnimationState::start() {
    enabled_ = true;
    fresh_ = true;
    time_ = 0;
}

void AnimationState::halt() {
    enabled_ = false;
    fresh_ = false;
    time_ = 0;
    weight_ = 0;
    fadeRate_ = 0;
    stopAtZero_ = false;
}

void AnimationState::fadeTo(float target, float seconds, bool stopAtZero) {
    fadeTarget_ = target;
    stopAtZero_ = stopAtZero;
    if (seconds <= 0) {
        weight_ = target;
        fadeRate_ = 0;
        return;
    }
    // A fixed rate (a full fade per `seconds`), so asking again mid-fade does not slow it.
    fadeRate_ = 1.f / seconds;
}

void AnimationState::stepFade(float dt) {
    if (fadeRate_ > 0) {
        float step = fadeRate_ * dt;
        // Snapping to the target within one step prevents overshooting and swinging around it.
        if (std::abs(fadeTarget_ - weight_) <= step + 1e-6f) {
            weight_ = fadeTarget_;
            fadeRate_ = 0;
        } else {
            weight_ += weight_ < fadeTarget_ ? step : -step;
        }
    }
}

}  // namespace engine
