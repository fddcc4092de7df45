#pragma once
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

// One clip on a clip player: where it is, how fast it goes, how much it shows. Speed and wrap
// mode belong to the state, so a speed set before or after play stays with that clip.
class AnimationState {
public:
    AnimationState(AnimationClipRef clip, std::string name);

    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    AnimationClip& clip() { return *clip_; }
    const AnimationClipRef& clipRef() const { return clip_; }
    float length() const { return clip_->length(); }

    // Playing: started and not yet stopped or ended. A speed of 0 freezes it but it still plays.
    bool enabled() const { return enabled_; }
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    WrapMode wrapMode() const { return wrap_; }
    void setWrapMode(WrapMode m) { wrap_ = m; }
    // Accumulated clip time in seconds (beyond the length for looping and clamped clips).
    double time() const { return time_; }
    void setTime(double t) { time_ = t < 0 ? 0 : t; }
    float normalizedTime() const;
    void setNormalizedTime(float n) { setTime(double(n) * length()); }
    float weight() const { return weight_; }
    void setWeight(float w) { weight_ = w; }

private:
    friend class Animation;
    void start();
    void halt();
    void fadeTo(float target, float seconds, bool stopAtZero);
    void stepFade(float dt);

    AnimationClipRef clip_;
    std::string name_;
    bool enabled_ = false;
    float speed_ = 1;
    WrapMode wrap_;
    double time_ = 0;
    float weight_ = 0;
    float fadeTarget_ = 1, fadeRate_ = 0;
    bool stopAtZero_ = false;
    bool fresh_ = false;  // started since the last step: an event at its start time fires
};

}  // namespace engine
