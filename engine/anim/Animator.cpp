/*
 * Runs a state machine whose states can play clips. Each advance moves the current state's time,
 * sends the clip events passed, steps a running fade, takes at most one transition and samples the
 * pose. Public calls first go through ensureBound where they need the controller, and every state
 * change ends in enterState. Hooks and event receivers can change state, swap the controller or
 * destroy the object in the middle of this, so the code compares serial_, raised by each rebind
 * and entry, and holds a Ref to itself to know when to stop.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Lower bound for state lengths used as divisors, so a state of zero length still has a finite
// normalized time.
constexpr double kMinLength = 1e-4;
// Slack in normalized time, so that rounding in summed steps does not delay an exit by a step.
constexpr double kTimeEpsilon = 1e-6;
// currentStateName returns a reference, so the "no state" answer needs a string that outlives the
// call.
const std::string kNoState;
}  // namespace

void Animator::bind(ClassInfo<Animator>& c) {
    c.field("controller", &Animator::controller_)
        .field("speed", &Animator::speed_)
        .field("unscaledTime", &Animator::unscaledTime_)
        .field("keepStateOnDisable", &Animator::keepStateOnDisable_);
}

void Animator::awake() {
    AnimationSystem::add(this);
}

void Animator::onEnable() {
    if (!resetOnEnable_) return;
    resetOnEnable_ = false;
    rebind();
}

void Animator::onDisable() {
    // Only marks the reset; the rebind waits for the next onEnable, so the last state can still be
    // read while disabled.
    if (!keepStateOnDisable_) resetOnEnable_ = true;
}

void Animator::ensureBound() const {
    // The controller field may be set straight from data; bind lazily on first use.
    if (bound_ != controller_.get()) const_cast<Animator*>(this)->rebind();
}

// Starts over from the controller: parameters are reset, the current state is forgotten without
// running its exit hooks, and the default state is entered at the next advance.
void Animator::rebind() {
    bound_ = controller_.get();
    params_.reset(bound_, gameObject() ? name() : std::string("?"));
    behaviours_.clear();
    current_ = previous_ = -1;
    entered_ = fresh_ = false;
    time_ = previousTime_ = 0;
    // Tells an advance or entry hook run further up the call stack that its state is gone.
    ++serial_;
    if (!bound_) return;
    for (const auto& st : bound_->states()) {
        // Every state gets a list, even an empty one, because behaviours_ is indexed by state
        // number.
        auto& list = behaviours_.emplace_back();
        for (const auto& spec : st.behaviours) {
            auto b = AnimatorStateBehaviour::create(spec.type);
            if (!b) {
                Log::warning("Animator :: " + name() + " : no state behaviour " + spec.type);
                continue;
            }
            b->configure(spec.config);
            list.push_back(std::move(b));
        }
    }
}

void Animator::setController(AnimatorControllerRef controller) {
    controller_ = std::move(controller);
    rebind();
}

// Bools, integers and triggers all go through the float parameters. Any nonzero value reads as
// true, getInteger cuts off the fraction, and integers beyond 2^24 lose precision: 16777217 is
// passed on as 16777216.
void Animator::setBool(std::string_view n, bool v) {
    setFloat(n, v ? 1.f : 0.f);
}
bool Animator::getBool(std::string_view n) const {
    return getFloat(n) != 0;
}
void Animator::setInteger(std::string_view n, int v) {
    setFloat(n, float(v));
}
int Animator::getInteger(std::string_view n) const {
    return int(getFloat(n));
}
// The trigger stays at 1 until takeTransition uses it up or resetTrigger clears it.
void Animator::setTrigger(std::string_view n) {
    setFloat(n, 1);
}
void Animator::resetTrigger(std::string_view n) {
    setFloat(n, 0);
}

void Animator::setFloat(std::string_view n, float v) {
    ensureBound();
    params_.set(n, v);
}

float Animator::getFloat(std::string_view n) const {
    ensureBound();
    return params_.get(n);
}

bool Animator::hasParameter(std::string_view n) const {
    ensureBound();
    return params_.has(n);
}

void Animator::setFloat(std::string_view n, float value, float dampTime, float deltaTime) {
    ensureBound();
    params_.setDamped(n, value, dampTime, deltaTime);
}

const AnimatorState* Animator::current() const {
    ensureBound();
    if (!bound_) return nullptr;
    // Before the first advance or play nothing has been entered, so the default state is reported
    // although its entry hooks have not run.
    int i = entered_ ? current_ : bound_->defaultState();
    return i >= 0 ? &bound_->states()[size_t(i)] : nullptr;
}

const std::string& Animator::currentStateName() const {
    const AnimatorState* st = current();
    return st ? st->name : kNoState;
}

bool Animator::isInState(std::string_view stateName) const {
    const AnimatorState* st = current();
    return st && st->name == stateName;
}

float Animator::normalizedTime() const {
    const AnimatorState* st = current();
    if (!st || !entered_) return 0;
    // Not wrapped: a 2 s state at 5 s gives 2.5, two full loops and a half. exitReached works on
    // the same scale.
    return float(time_ / std::max(kMinLength, double(st->length())));
}

float Animator::currentStateLength() const {
    const AnimatorState* st = current();
    return st ? st->length() : 0.f;
}

float Animator::stateLength(std::string_view stateName) const {
    ensureBound();
    int i = bound_ ? bound_->findState(stateName) : -1;
    return i < 0 ? 0.f : bound_->states()[size_t(i)].length();
}

bool Animator::isInTransition() const {
    return previous_ >= 0;
}

bool Animator::addEvent(std::string_view clipName, AnimationEvent event) {
    ensureBound();
    AnimationClip* clip = bound_ ? bound_->findClip(clipName) : nullptr;
    if (!clip) {
        Log::warning("Animator :: " + name() + " : no clip " + std::string(clipName));
        return false;
    }
    clip->addEvent(std::move(event));
    return true;
}

// An empty state name matches every state. The returned id is the one removeStateEnterHook
// expects.
int Animator::addStateEnterHook(std::string stateName, std::function<void(Animator&)> fn) {
    hooks_.push_back({nextHook_, std::move(stateName), std::move(fn)});
    return nextHook_++;
}

void Animator::removeStateEnterHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Animator::play(std::string_view stateName, float normalizedTime) {
    crossFade(stateName, 0, normalizedTime);
}

void Animator::crossFade(std::string_view stateName, float duration, float normalizedTime) {
    ensureBound();
    int i = bound_ ? bound_->findState(stateName) : -1;
    if (i < 0) {
        Log::warning("Animator :: " + name() + " : no state " + std::string(stateName));
        return;
    }
    // There is no check for the current state: naming it again restarts it and runs its exit and
    // entry hooks, so this is not for calling every frame.
    enterState(i, normalizedTime, duration);
}

void Animator::runExitHooks(int state) {
    if (state < 0 || size_t(state) >= behaviours_.size()) return;
    for (auto& b : behaviours_[size_t(state)]) {
        Engine::guarded("animator state exit", this, [&] { b->onStateExit(*this); });
    }
}

// Entry hooks stop early when the object dies or a hook moves the animator on.
bool Animator::runEntryHooks(int serial) {
    Ref<Animator> self(this);
    // A nested entry or rebind raises serial_. If this run has serial 5 and a hook calls play,
    // serial_ becomes 6 and the remaining hooks of the old entry are dropped. `self` is tested
    // first because serial_ belongs to the object.
    auto still = [&] { return self && serial == serial_; };
    const AnimatorState& st = bound_->states()[size_t(current_)];
    for (auto& b : behaviours_[size_t(current_)]) {
        Engine::guarded("animator state entry", this, [&] { b->onStateEnter(*this); });
        if (!still()) return false;
    }
    for (const auto& m : st.onEnter) {
        gameObject()->sendMessage(m.name, m.argument);
        if (!still()) return false;
    }
    // Iterates over a copy, since a hook may add or remove hooks.
    auto hooks = hooks_;
    for (const auto& h : hooks) {
        if (!h.state.empty() && h.state != st.name) continue;
        Engine::guarded("animator state hook", this, [&] { h.fn(*this); });
        if (!still()) return false;
    }
    std::string entered = st.name;
    stateEntered_.raise(entered);
    return still();
}

void Animator::enterState(int index, float normalizedTime, float fade) {
    Ref<Animator> self(this);
    // Exit hooks run before any field changes, so they still see the state being left as the
    // current one.
    if (entered_) runExitHooks(current_);
    if (!self) return;
    // Only one outgoing state is kept. A new fade during a running one drops the older state at
    // once, and a fade of 0 is a plain cut.
    previous_ = entered_ && fade > 0 ? current_ : -1;
    previousTime_ = time_;
    fadeDuration_ = fade;
    fadeElapsed_ = 0;
    current_ = index;
    entered_ = true;
    fresh_ = true;
    // The start is a fraction of the state's length: 0.5 in a 2 s state starts at 1 s. Negative
    // values start at 0.
    time_ = std::max(0.f, normalizedTime) * double(bound_->states()[size_t(index)].length());
    // The serial is raised before the hooks run, which also lets an advance that is sending events
    // notice the change.
    runEntryHooks(++serial_);
}

void Animator::sendEvents(const AnimatorState& st, double from, double to, bool fresh) {
    if (!st.clip) return;
    // Holds the clip for the whole loop, as a receiver may replace the controller that refers to
    // it.
    AnimationClipRef clip = st.clip;
    WrapMode wrap = isLooping(clip->wrapMode()) ? clip->wrapMode() : WrapMode::Once;
    Ref<GameObject> go(gameObject());
    clip->forEachEvent(from, to, fresh, wrap, [&](const AnimationEvent& e) {
        if (go) go->sendMessage(e.functionName, e.argument);
    });
}

// An empty list holds, so a transition without conditions depends on its exit time alone.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    return std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) {
        return c.holds(params_.at(c.parameterIndex));
    });
}

// A held (non-looping) state can leave any time after its exit time; a looping one only at the
// moment each loop passes it (for exit times below 1).
bool Animator::exitReached(const AnimatorTransition& t, double prevN, double curN,
                           bool fresh) const {
    if (!t.hasExitTime) return true;
    const double e = t.exitTime;
    const bool looping = bound_->states()[size_t(current_)].looping();
    // From 1 upwards the exit time counts total loops: 2.5 means two and a half passes, after
    // which the exit stays open.
    if (!looping || e >= 1) return curN + kTimeEpsilon >= e;
    // Finds the next loop's exit point. With e = 0.75 and prevN = 1.2, ceil(0.45) = 1 gives 1.75,
    // so the exit opens in the step where curN reaches 1.75. A point equal to prevN belonged to
    // the step before, unless the state is fresh.
    double target = prevN > e ? e + std::ceil(prevN - e) : e;
    bool after = target > prevN || (fresh && target == prevN);
    return after && target <= curN + kTimeEpsilon;
}

bool Animator::takeTransition(double prevN, double curN, bool fresh) {
    const AnimatorTransition* chosen = nullptr;
    // Any-state transitions come before the state's own, and within each list the first match
    // wins, so the order in the controller is the priority.
    for (const auto& t : bound_->anyStateTransitions()) {
        // Without this, a condition that stays true would enter the same state again at every
        // step.
        if (t.to == current_ && !t.canTransitionToSelf) continue;
        if (conditionsHold(t) && exitReached(t, prevN, curN, fresh)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen) {
        for (const auto& t : bound_->states()[size_t(current_)].transitions) {
            if (conditionsHold(t) && exitReached(t, prevN, curN, fresh)) {
                chosen = &t;
                break;
            }
        }
    }
    if (!chosen) return false;
    // Only the triggers of the chosen transition are used up; others stay set for later steps.
    // They are cleared before enterState, so a trigger set again by an entry hook is kept.
    for (const auto& c : chosen->conditions) {
        if (bound_->parameters()[size_t(c.parameterIndex)].type == ParameterType::Trigger) {
            params_.clearAt(c.parameterIndex);
        }
    }
    enterState(chosen->to, chosen->offset, chosen->duration);
    return true;
}

void Animator::stepFade(float dt) {
    if (previous_ < 0) return;
    fadeElapsed_ += dt;
    if (fadeElapsed_ >= fadeDuration_) {
        previous_ = -1;
        return;
    }
    const auto& prev = bound_->states()[size_t(previous_)];
    // The outgoing state keeps moving at its own speed while it fades, but sends no events.
    previousTime_ += double(dt) * std::max(0.f, speed_ * prev.speed);
}

void Animator::sample() {
    const auto& cur = bound_->states()[size_t(current_)];
    bool curves = cur.clip && cur.clip->hasCurves();
    const AnimatorState* prev = previous_ >= 0 ? &bound_->states()[size_t(previous_)] : nullptr;
    bool prevCurves = prev && prev->clip && prev->clip->hasCurves();
    if (!curves && !prevCurves) return;
    // With a 0.4 s fade, 0.1 s in, the new state weighs 0.25 and the old one 0.75.
    float w = fadeDuration_ > 0 && prev ? std::min(1.f, fadeElapsed_ / fadeDuration_) : 1.f;
    if (curves) blender_.add(*cur.clip, cur.clip->localTime(time_, cur.clip->wrapMode()), w);
    if (prevCurves) {
        blender_.add(*prev->clip, prev->clip->localTime(previousTime_, prev->clip->wrapMode()),
                     1 - w);
    }
    blender_.apply(transform());
}

void Animator::advance(float dt) {
    ensureBound();
    // A step of zero does nothing at all, so even the default state is not entered while time
    // stands still.
    if (!bound_ || dt <= 0) return;
    Ref<Animator> self(this);
    if (!entered_) {
        enterState(bound_->defaultState(), 0, 0);
        if (!self || !bound_ || current_ < 0) return;
    }
    const int serial = serial_;
    const AnimatorState& st = bound_->states()[size_t(current_)];
    double mult = speed_ * st.speed;
    if (st.speedParameterIndex >= 0) mult *= params_.at(st.speedParameterIndex);
    const double len = std::max(kMinLength, double(st.length()));
    const double from = time_;
    // A negative product holds the state in place instead of playing backwards. Speeds 2 and 0.5
    // with a parameter of 3 make 3, so dt = 0.1 moves 0.3 s.
    const double to = from + double(dt) * std::max(0.0, mult);
    const bool fresh = fresh_;
    // fresh_ and time_ are updated before the events go out, so that a receiver calling play sets
    // its own values and they are not overwritten here.
    fresh_ = false;
    time_ = to;
    sendEvents(st, from, to, fresh);
    if (!self || serial != serial_) return;  // an event receiver moved the animator on
    // The fade steps before transitions are tested, so a fade begun in this step starts at zero
    // elapsed time. The new state begins at its offset; time beyond the exit point is not carried
    // over.
    stepFade(dt);
    takeTransition(from / len, to / len, fresh);
    if (self) sample();
}

}  // namespace engine
