/*
 * Plays named clips on a game object, with fades, a queue, events and blended poses. Clips become
 * states, and play(), crossFade() and the queue only switch those states on or off and set their
 * fades. advance() does the work of a step: it moves each enabled state and fires its events, then
 * carries out postponed removals, starts queued clips and has sample() write the blended pose.
 * Event receivers may call back into the player or destroy it in the middle of a step, which
 * explains much of the ordering here.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Float steps summed over many frames land a hair short of the length; this much counts as there.
constexpr double kEndEpsilon = 1e-5;
}  // namespace

void Animation::bind(ClassInfo<Animation>& c) {
    c.field("clips", &Animation::clips_)
        .field("clip", &Animation::defaultClip_)
        .field("playAutomatically", &Animation::playAutomatically_);
}

void Animation::awake() {
    AnimationSystem::add(this);
}

void Animation::onEnable() {
    // Runs on each enabling, not just the first.
    if (playAutomatically_) play();
}

// The clips field may be filled from data after the component woke; take in what is new.
void Animation::ensureStates() const {
    // Only the count is compared, so exchanging an entry without changing the size goes unnoticed.
    // When two clips become three, all three are walked and the two known names skipped. Null
    // entries are passed over, and of two clips with one name the first wins.
    if (seenClips_ == clips_.size()) return;
    seenClips_ = clips_.size();
    for (const auto& c : clips_) {
        if (!c || findState(c->name())) continue;
        states_.push_back(std::make_unique<AnimationState>(c, c->name()));
    }
}

AnimationState* Animation::findState(std::string_view name) const {
    for (auto& s : states_) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

AnimationState* Animation::find(std::string_view name) const {
    ensureStates();
    return findState(name);
}

AnimationState* Animation::findOrWarn(std::string_view name) const {
    AnimationState* s = find(name);
    if (!s)
        Log::warning("Animation :: " + std::string(name) + " : no such clip on " + this->name());
    return s;
}

void Animation::addClip(AnimationClipRef clip, std::string name) {
    if (!clip) return;
    ensureStates();
    if (name.empty()) name = clip->name();
    for (auto& s : states_) {
        // Replacing a state destroys the old one along with its time and weight, so pointers
        // obtained earlier from state() no longer hold.
        if (s->name() == name) {
            s = std::make_unique<AnimationState>(std::move(clip), std::move(name));
            return;
        }
    }
    states_.push_back(std::make_unique<AnimationState>(std::move(clip), std::move(name)));
}

void Animation::addClip(std::string name, float length, WrapMode wrap) {
    // The name is needed twice, and the order in which arguments are evaluated is unspecified,
    // hence a copy before the move.
    std::string n = name;
    addClip(AnimationClip::create(std::move(name), length, wrap), std::move(n));
}

void Animation::removeClip(std::string_view name) {
    ensureStates();
    // An event receiver may remove the very state being stepped, so during a step the name is only
    // noted and purgeRemoved() does the erasing afterwards.
    if (stepping_) {
        removed_.emplace_back(name);
        return;
    }
    std::erase_if(states_, [&](const auto& s) { return s->name() == name; });
    std::erase_if(clips_, [&](const auto& c) { return c && c->name() == name; });
    // Keeps the count in line with the shortened list, so that ensureStates() does not take the
    // removal for a change.
    seenClips_ = clips_.size();
    std::erase_if(queue_, [&](const Queued& q) { return q.name == name; });
}

int Animation::clipCount() const {
    ensureStates();
    return int(states_.size());
}

AnimationState* Animation::state(std::string_view name) {
    return find(name);
}
const AnimationState* Animation::state(std::string_view name) const {
    return find(name);
}

AnimationClip* Animation::getClip(std::string_view name) {
    AnimationState* s = find(name);
    return s ? &s->clip() : nullptr;
}

float Animation::clipLength(std::string_view name) const {
    AnimationState* s = findOrWarn(name);
    return s ? s->length() : 0.f;
}

const std::string& Animation::clipName() const {
    ensureStates();
    // With no default set, the first state stands in. With no states either, the empty default is
    // returned, which play() treats as nothing to play.
    if (!defaultClip_.empty() || states_.empty()) return defaultClip_;
    return states_.front()->name();
}

AnimationClip* Animation::clip() const {
    AnimationState* s = find(clipName());
    return s ? &s->clip() : nullptr;
}

void Animation::setClip(std::string_view name) {
    defaultClip_ = std::string(name);
}

float Animation::length() const {
    AnimationClip* c = clip();
    return c ? c->length() : 0.f;
}

bool Animation::play() {
    const std::string& name = clipName();
    if (name.empty()) return false;
    return play(std::string(name));
}

bool Animation::play(std::string_view name) {
    AnimationState* target = findOrWarn(name);
    if (!target) return false;
    queue_.clear();
    for (auto& s : states_) {
        if (s.get() != target && s->enabled()) s->halt();
    }
    // A target already running is not started again, so repeated calls let it play on.
    if (!target->enabled()) target->start();
    target->fadeTo(1, 0, false);
    return true;
}

bool Animation::crossFade(std::string_view name, float fadeLength) {
    if (fadeLength <= 0) return play(name);
    AnimationState* target = findOrWarn(name);
    if (!target) return false;
    queue_.clear();
    if (!target->enabled()) {
        // A clip that was not running fades in from zero weight; one still running, perhaps on its
        // way out, fades from the weight it has.
        target->start();
        target->setWeight(0);
    }
    if (target->weight() < 1 || target->stopAtZero_) target->fadeTo(1, fadeLength, false);
    for (auto& s : states_) {
        // States already fading out keep their first fade. Restarting it on each call would hold
        // them in the mix for as long as the calls kept coming.
        if (s.get() != target && s->enabled() && !s->stopAtZero_) s->fadeTo(0, fadeLength, true);
    }
    return true;
}

bool Animation::crossFadeQueued(std::string_view name, float fadeLength, QueueMode mode) {
    if (!findOrWarn(name)) return false;
    if (mode == QueueMode::PlayNow || !isPlaying()) {
        // crossFade() clears the queue, so the waiting entries are set aside and put back
        // afterwards.
        auto queued = std::move(queue_);
        bool ok = crossFade(name, fadeLength);
        queue_ = std::move(queued);
        return ok;
    }
    queue_.push_back({std::string(name), fadeLength});
    return true;
}

bool Animation::playQueued(std::string_view name, QueueMode mode) {
    return crossFadeQueued(name, 0, mode);
}

void Animation::stop() {
    ensureStates();
    queue_.clear();
    for (auto& s : states_) s->halt();
}

void Animation::stop(std::string_view name) {
    if (AnimationState* s = find(name)) s->halt();
    // Waiting entries of that name go as well, or the clip would start again later.
    std::erase_if(queue_, [&](const Queued& q) { return q.name == name; });
}

void Animation::rewind() {
    ensureStates();
    for (auto& s : states_) s->setTime(0);
}

void Animation::rewind(std::string_view name) {
    if (AnimationState* s = find(name)) s->setTime(0);
}

bool Animation::isPlaying() const {
    ensureStates();
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled(); });
}

bool Animation::isPlaying(std::string_view name) const {
    AnimationState* s = find(name);
    return s && s->enabled();
}

float Animation::speed(std::string_view name) const {
    AnimationState* s = find(name);
    return s ? s->speed() : 0.f;
}

void Animation::setSpeed(std::string_view name, float speed) {
    if (AnimationState* s = findOrWarn(name)) s->setSpeed(speed);
}

bool Animation::addEvent(std::string_view clipName, AnimationEvent event) {
    AnimationState* s = findOrWarn(clipName);
    if (!s) return false;
    s->clip().addEvent(std::move(event));
    return true;
}

bool Animation::fireEvents(AnimationState& s, double from, double to, bool includeFrom) {
    // Events go to the object by name; hold the clip, since a receiver may replace the state
    // or destroy the player.
    AnimationClipRef clip = s.clipRef();
    Ref<Animation> self(this);
    Ref<GameObject> go(gameObject());
    clip->forEachEvent(from, to, includeFrom, s.wrapMode(), [&](const AnimationEvent& e) {
        if (self && go) go->sendMessage(e.functionName, e.argument);
    });
    // False tells the callers that the player is gone and that no member may be touched any more.
    return bool(self);
}

bool Animation::stepState(AnimationState& s, float dt) {
    const bool fresh = s.fresh_;
    // Cleared before events fire, so that finding it set again afterwards means a receiver
    // restarted the state.
    s.fresh_ = false;
    s.stepFade(dt);
    // A finished fade-out ends the state before its time moves, so it fires no events in this
    // step.
    if (s.stopAtZero_ && s.weight() <= 0) {
        s.halt();
        return true;
    }
    const double from = s.time();
    // Negative speed runs back to 0 and stays there: from 0.5 with dt 0.1 and speed -6 the sum is
    // -0.1, which becomes 0. Time is not wrapped at the clip's length here; sample() maps it
    // through localTime().
    const double to = std::max(0.0, from + double(dt) * s.speed());
    s.time_ = to;
    // Moving backwards fires nothing. The start point is included only on a fresh state's first
    // step, so an event at 0 is heard once and one on the border of two steps is not heard twice.
    if ((to > from || fresh) && !fireEvents(s, from, to, fresh)) return false;
    if (!s.enabled() || s.fresh_) return true;  // a receiver stopped or restarted it
    // Only Once ends by itself. With a length of 1, a time of 0.999995 plus the epsilon gives
    // 1.000005 and counts as the end.
    if (s.wrapMode() == WrapMode::Once && s.time() + kEndEpsilon >= s.length()) {
        // Its last pose is where it leaves the parts (a recoil ends at rest), not the pose of
        // the frame before.
        if (s.clip().hasCurves()) {
            // sample() skips halted states, so the end pose enters the blend now, and endPosed_
            // has it applied even if no other state is running.
            blender_.add(s.clip(), s.clip().length(), s.weight());
            endPosed_ = true;
        }
        s.halt();
    }
    return true;
}

void Animation::startQueued() {
    while (!queue_.empty()) {
        const Queued next = queue_.front();
        bool othersDone = std::none_of(states_.begin(), states_.end(), [&](const auto& s) {
            return s->enabled() && s->name() != next.name;
        });
        // One state of another name still enabled holds the whole queue, so a looping clip blocks
        // it until stopped.
        if (!othersDone) return;
        queue_.erase(queue_.begin());
        // Set aside for the same reason as in crossFadeQueued().
        auto rest = std::move(queue_);
        crossFade(next.name, next.fade);
        queue_ = std::move(rest);
        // If the clip could not be started, the loop goes on to the next entry.
        if (isPlaying()) return;
    }
}

void Animation::purgeRemoved() {
    for (const auto& name : removed_) removeClip(name);
    removed_.clear();
}

void Animation::advance(float dt) {
    ensureStates();
    if (dt <= 0) return;
    stepping_ = true;
    // Indexed because a receiver may add clips and make the vector reallocate.
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i]->enabled() && !stepState(*states_[i], dt)) return;  // destroyed
    }
    // Has to come before purgeRemoved(): while the flag is set, removeClip() would append to the
    // very list being walked.
    stepping_ = false;
    purgeRemoved();
    // Starting queued clips before sampling puts a new clip's first pose into this same step,
    // leaving no gap after the one that ended.
    startQueued();
    sample();
}

void Animation::sample() {
    bool any = endPosed_;
    endPosed_ = false;
    for (auto& s : states_) {
        if (!s->enabled() || !s->clip().hasCurves()) continue;
        blender_.add(s->clip(), s->clip().localTime(s->time(), s->wrapMode()), s->weight());
        any = true;
    }
    // With nothing added, the transforms are left alone, so clips without curves can serve for
    // events only.
    if (any) blender_.apply(transform());
}

}  // namespace engine
