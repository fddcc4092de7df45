/*
 * Moves a factor between 0 and 1 each frame and passes the eased blend of `from` and `to` to
 * write(). The play methods only set direction, wait and the playing flag; update() does the
 * moving, and setFactor() is the one place that changes the factor and shows it. The factor is
 * stored before easing, so a change of direction carries on from the same point.
 */
#include "engine/tween/TweenBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void FieldIO<TweenStyle>::read(const Json& j, TweenStyle& out, LoadContext& ctx) {
    // These must stay in enum order, as the index becomes the value. Other input is reported and
    // leaves `out` as it was.
    const char* names[] = {"once", "loop", "pingPong"};
    for (int i = 0; i < 3; ++i) {
        if ((j.is_string() && j.get<std::string>() == names[i]) ||
            (j.is_number_integer() && j.get<int>() == i)) {
            return void(out = TweenStyle(i));
        }
    }
    ctx.error("unknown tween style " + j.dump());
}

void TweenBehaviour::bind(ClassInfo<TweenBehaviour>& c) {
    c.field("from", &TweenBehaviour::from)
        .field("to", &TweenBehaviour::to)
        .field("duration", &TweenBehaviour::duration)
        .field("delay", &TweenBehaviour::delay)
        .field("ease", &TweenBehaviour::ease)
        .field("style", &TweenBehaviour::style)
        .field("ignoreTimeScale", &TweenBehaviour::ignoreTimeScale)
        .field("playOnEnable", &TweenBehaviour::playOnEnable)
        .field("finishedMessage", &TweenBehaviour::finishedMessage)
        .method("PlayForward", &TweenBehaviour::playForward)
        .method("PlayBackward", &TweenBehaviour::playBackward)
        .method("ResetToBeginning", &TweenBehaviour::resetToBeginning);
}

void TweenBehaviour::onEnable() {
    if (playOnEnable) restart();
}

void TweenBehaviour::playForward() {
    direction_ = 1;
    // Each play call waits the full delay again, while the factor stays where it is.
    wait_ = delay;
    playing_ = true;
}

void TweenBehaviour::playBackward() {
    direction_ = -1;
    wait_ = delay;
    playing_ = true;
}

void TweenBehaviour::resetToBeginning() {
    playing_ = false;
    setFactor(0);
}

void TweenBehaviour::restart() {
    // Shows `from` at once, before the delay has run.
    resetToBeginning();
    playForward();
}

void TweenBehaviour::setFactor(float f) {
    factor_ = std::clamp(f, 0.f, 1.f);
    show();
}

void TweenBehaviour::show() {
    float e = applyEase(ease, factor_);
    write(from + (to - from) * e);
}

void TweenBehaviour::finish() {
    // Cleared first, so a handler of `finished` can start a new play without it being stopped
    // here.
    playing_ = false;
    finished_.raise();
    if (!finishedMessage.empty()) gameObject()->sendMessage(finishedMessage);
}

void TweenBehaviour::update() {
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!playing_ || dt <= 0) return;
    if (wait_ > 0) {
        wait_ -= dt;
        if (wait_ > 0) return;
        // Time left over from the delay is used: a wait of 0.1 and a frame of 0.16 leave 0.06 to
        // move.
        dt = -wait_;
    }
    float f = factor_ + (duration > 0 ? dt / duration : 1.f) * direction_;
    const bool pastEnd = direction_ > 0 ? f >= 1 : f <= 0;
    if (!pastEnd || style == TweenStyle::Once) {
        setFactor(f);
        if (pastEnd) finish();
        return;
    }
    if (style == TweenStyle::Loop) {
        // Wraps both ways: 1.2 becomes 0.2 and -0.2 becomes 0.8.
        setFactor(f - std::floor(f));
        return;
    }
    direction_ = -direction_;  // ping-pong: bounce off the end
    setFactor(f > 1 ? 2 - f : -f);
}

}  // namespace engine
