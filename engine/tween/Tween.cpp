/*
 * Drives one tween along a timeline made of its delay followed by its loops, with pos_ recording
 * where it is. step turns frame time into a new position, while complete, goTo, restart and rewind
 * choose one directly; all of them go through seek, which takes start values once, renders, then
 * fires callbacks. A callback may kill the tween, so fire reports whether it is still alive and
 * seek stops when it is not.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Tween::Tween(double duration) : duration_(std::isfinite(duration) ? std::max(0.0, duration) : 0) {}

Tween& Tween::setEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::setDelay(float s) {
    delay_ = std::isfinite(s) ? std::max(0.f, s) : 0.f;
    return *this;
}

Tween& Tween::setIgnoreTimeScale(bool ignore) {
    unscaled_ = ignore;
    return *this;
}

Tween& Tween::setAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::setId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? kInfinite : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::setTarget(Object* target) {
    target_ = Ref<Object>(target);
    // Kept apart from the reference so targetDead can tell a target that died from one never set.
    hasTarget_ = target != nullptr;
    return *this;
}

Tween::Hook Tween::makeHook(Callback fn, Object* owner) {
    return {std::move(fn), Ref<Object>(owner), owner != nullptr};
}

Tween& Tween::onStart(Callback fn, Object* owner) {
    onStart_ = makeHook(std::move(fn), owner);
    return *this;
}

Tween& Tween::onUpdate(Callback fn, Object* owner) {
    onUpdate_ = makeHook(std::move(fn), owner);
    return *this;
}

Tween& Tween::onStepComplete(Callback fn, Object* owner) {
    onStep_ = makeHook(std::move(fn), owner);
    return *this;
}

Tween& Tween::onComplete(Callback fn, Object* owner) {
    onComplete_ = makeHook(std::move(fn), owner);
    return *this;
}

Object* Tween::target() const {
    return target_.get();
}

double Tween::fullDuration() const {
    if (loops_ == kInfinite) return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * loops_;
}

int Tween::completedLoops() const {
    if (duration_ <= 0) return complete_ ? 1 : 0;
    double t = std::max(0.0, pos_ - delay_);
    // The 1e-9 keeps a position that rounding left just short of a loop's end from counting one
    // loop too few.
    int k = int(std::floor(t / duration_ + 1e-9));
    return loops_ == kInfinite ? k : std::min(k, loops_);
}

void Tween::pause() {
    playing_ = false;
}
void Tween::play() {
    playing_ = !killed_;
}

void Tween::playForward() {
    backwards_ = false;
    play();
}

void Tween::playBackwards() {
    backwards_ = true;
    play();
}

// started_ stays set, so a tween that has already started replays from its first start values
// without taking new ones.
void Tween::restart() {
    if (killed_) return;
    complete_ = false;
    backwards_ = false;
    seek(0, false);
    pos_ = 0;
    playing_ = true;
}

void Tween::rewind() {
    if (killed_) return;
    complete_ = false;
    seek(0, false);
    playing_ = false;
}

void Tween::goTo(float seconds) {
    if (!killed_ && std::isfinite(seconds)) seek(seconds, false);
}

void Tween::complete() {
    if (killed_ || loops_ == kInfinite) return;
    seek(fullDuration(), true);
    if (!killed_ && autoKill_) markKilled();
}

void Tween::kill(bool completeFirst) {
    if (killed_) return;
    if (completeFirst && !targetDead()) complete();
    markKilled();
}

void Tween::markKilled() {
    if (killed_) return;
    killed_ = true;
    playing_ = false;
    onKilled();
}

// Hooks that are empty or whose owner has died are skipped without stopping the tween; a dead
// target returns false and ends the seek.
bool Tween::fire(const Hook& hook) {
    if (!hook.fn || (hook.hasOwner && !hook.owner)) return !killed_;
    if (targetDead()) return false;
    auto keep = shared_from_this();  // a callback may drop the last handle to this tween
    Engine::guarded("tween callback", nullptr, hook.fn);
    return !killed_;
}

void Tween::render(double local, bool backward, int, bool) {
    // A zero-length tween shows its end value at once. Backward loops ease 1 - f, so a yoyo return
    // retraces the same curve.
    float f = duration_ > 0 ? float(local / duration_) : 1.f;
    apply(applyEase(ease_, backward ? 1 - f : f));
}

void Tween::seek(double pos, bool callbacks) {
    const double prev = pos_;
    pos_ = std::clamp(pos, 0.0, fullDuration());
    if (pos_ < fullDuration()) complete_ = false;
    const bool forward = pos_ >= prev;
    callbacks = callbacks && forward;
    if (!started_) {
        if (pos_ < delay_) return;
        started_ = true;
        startValues();
        if (callbacks && !fire(onStart_)) return;
    }
    const double t = std::max(0.0, pos_ - delay_);
    int loop = 0;
    double local = duration_;
    if (duration_ > 0) {
        loop = int(std::floor(t / duration_));
        local = t - loop * duration_;
        // With duration 2, three loops and no delay, position 6 floors to loop 3 at 0, one past
        // the last loop; it becomes loop 2 at 2.
        if (loop > 0 && local == 0 && pos_ >= fullDuration()) {  // the very end: last loop, full
            local = duration_;
            --loop;
        }
    }
    render(local, loopType_ == LoopType::Yoyo && loop % 2 == 1, loop, callbacks);
    if (!callbacks || killed_) return;
    if (!fire(onUpdate_)) return;
    if (duration_ > 0) {
        auto passed = [&](double p) {
            return int(std::floor(std::max(0.0, p - delay_) / duration_ + 1e-9));
        };
        // One step callback per loop end crossed: with duration 2 and no delay, moving from 1.5 to
        // 4.5 fires onStep_ twice, loops permitting.
        int limit = loops_ == kInfinite ? passed(pos_) : std::min(passed(pos_), loops_);
        for (int k = std::min(passed(prev), limit); k < limit; ++k) {
            if (!fire(onStep_)) return;
        }
    }
    if (pos_ >= fullDuration() && !complete_) {
        complete_ = true;
        // A zero-length tween has no loop ends to cross, so its step callback fires here, before
        // onComplete_.
        if (duration_ <= 0 && !fire(onStep_)) return;
        fire(onComplete_);
    }
}

void Tween::step(float dt) {
    if (killed_ || !playing_ || dt <= 0) return;
    if (targetDead()) return kill();
    if (backwards_) {
        complete_ = false;
        // Running backwards calls nothing and, on reaching 0, stops without killing, whatever
        // autoKill_ says.
        seek(pos_ - dt, false);
        if (pos_ <= 0) playing_ = false;
        return;
    }
    seek(pos_ + dt, true);
    // A restart from onComplete_ has moved pos_ back to 0, so a tween with any length stays alive
    // and playing.
    if (killed_ || pos_ < fullDuration()) return;
    if (autoKill_)
        markKilled();
    else
        playing_ = false;
}

}  // namespace engine
