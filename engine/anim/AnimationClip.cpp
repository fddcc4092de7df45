/*
 * Builds animation clips from code or JSON, shares loaded ones through a cache keyed by path, and
 * works out which clip time and which events belong to a stretch of play time. fromJson checks the
 * length and wrap mode, creates the clip and lets readParts fill in events and curves; load adds
 * file reading and the cache around it. The play position stays with the caller: localTime and
 * forEachEvent take accumulated time and a wrap mode as arguments, so one shared clip can serve
 * several players.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/anim/AnimResources.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A clip with a very short length at a high speed would loop thousands of times a frame; past
// this many cycles the events of the extra cycles are skipped.
constexpr int kMaxCyclesPerStep = 64;

std::unordered_map<std::string, AnimationClipRef>& cache() {
    static std::unordered_map<std::string, AnimationClipRef> c;
    return c;
}

// Gives a loaded clip its fallback name: "Anims/Pistol/fire" becomes "fire", and a path without a
// slash is kept whole.
std::string lastPart(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Needs a non-null `error`, which fromJson ensures. It stops at the first bad entry with the clip
// partly filled, so the caller must drop the clip on false.
bool readParts(const Json& j, AnimationClip& clip, std::string* error) {
    if (auto ev = j.find("events"); ev != j.end()) {
        if (!ev->is_array()) return *error = "events must be a list", false;
        for (const auto& e : *ev) {
            auto parsed = AnimationEvent::fromJson(e, error);
            if (!parsed) return false;
            clip.addEvent(*parsed);
        }
    }
    if (auto cv = j.find("curves"); cv != j.end()) {
        if (!cv->is_array()) return *error = "curves must be a list", false;
        for (const auto& c : *cv) {
            auto parsed = TransformCurve::fromJson(c, error);
            if (!parsed) return false;
            clip.addCurve(std::move(*parsed));
        }
    }
    return true;
}

}  // namespace

// The length is never below zero, which addEvent relies on when it clamps to the range 0 to
// length_.
AnimationClip::AnimationClip(std::string name, float length, WrapMode wrap)
    : name_(std::move(name)), length_(std::max(0.f, length)), wrap_(wrap) {}

std::shared_ptr<AnimationClip> AnimationClip::create(std::string name, float length,
                                                     WrapMode wrap) {
    return std::make_shared<AnimationClip>(std::move(name), length, wrap);
}

std::shared_ptr<AnimationClip> AnimationClip::fromJson(const Json& j, std::string_view fallbackName,
                                                       std::string* error) {
    std::string local;
    if (!error) error = &local;
    if (!j.is_object()) return *error = "a clip is an object", nullptr;
    auto len = j.find("length");
    if (len == j.end() || !len->is_number() || len->get<double>() < 0 ||
        !std::isfinite(len->get<double>())) {
        *error = "clip without a valid length: " + j.dump().substr(0, 120);
        return nullptr;
    }
    std::string name(fallbackName);
    if (auto n = j.find("name"); n != j.end() && n->is_string()) name = n->get<std::string>();
    WrapMode wrap = WrapMode::Once;
    // "wrapMode" wins over "loop": with both present "loop" is not read, and an unknown mode fails
    // the clip instead of falling back to Once.
    if (auto w = j.find("wrapMode"); w != j.end()) {
        auto m = w->is_string() ? parseWrapMode(w->get<std::string>()) : std::nullopt;
        if (!m) return *error = "unknown wrap mode " + w->dump(), nullptr;
        wrap = *m;
    } else if (auto l = j.find("loop"); l != j.end() && l->is_boolean() && l->get<bool>()) {
        wrap = WrapMode::Loop;
    }
    auto clip = create(std::move(name), len->get<float>(), wrap);
    if (!readParts(j, *clip, error)) return nullptr;
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::load(std::string_view path) {
    AnimationSystem::install();  // so Engine::reset clears the cache
    std::string key(path);
    // The same object goes to every caller using this path, so an event or wrap mode set on it
    // shows up for all of them. Failed loads are not stored, and the next call tries the resource
    // again.
    if (auto it = cache().find(key); it != cache().end()) return it->second;
    auto j = AnimResources::loadJson(path);
    if (!j) return nullptr;
    std::string error;
    auto clip = fromJson(*j, lastPart(path), &error);
    if (!clip) {
        Log::error("Animation :: load clip " + key + " : " + error);
        return nullptr;
    }
    cache()[key] = clip;
    return clip;
}

// Drops only the cache's own references. Clips still held elsewhere live on, and a later load of
// the same path makes a separate object.
void AnimationClip::clearCache() {
    cache().clear();
}

void AnimationClip::addEvent(AnimationEvent e) {
    // Clamping comes before the duplicate check: on a 2 s clip, events at 5 and at 2 with the same
    // function and argument count as one.
    e.time = std::clamp(e.time, 0.f, length_);
    if (std::find(events_.begin(), events_.end(), e) != events_.end()) return;
    // upper_bound places a new event after those with an equal time, so events at the same time
    // fire in the order they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(at, std::move(e));
}

double AnimationClip::localTime(double t, WrapMode wrap) const {
    if (length_ <= 0) return 0;
    if (wrap == WrapMode::Loop) return std::fmod(std::max(0.0, t), double(length_));
    if (wrap == WrapMode::PingPong) {
        // A ping-pong cycle is there and back, twice the length: for a 2 s clip, t = 3 gives cycle
        // 3 and shows 4 - 3 = 1 s, on the way back.
        double cycle = std::fmod(std::max(0.0, t), 2.0 * length_);
        return cycle <= length_ ? cycle : 2.0 * length_ - cycle;
    }
    return std::clamp(t, 0.0, double(length_));
}

void AnimationClip::forEachEvent(double from, double to, bool includeFrom, WrapMode wrap,
                                 const std::function<void(const AnimationEvent&)>& fn) const {
    if (events_.empty() || to < from) return;
    // The interval is open at `from` and closed at `to`, so an event exactly on the border of two
    // steps fires in the first one and not again in the second. includeFrom is for the first step
    // after a start, which has no step before it.
    auto passed = [&](double at) { return (at > from || (includeFrom && at == from)) && at <= to; };
    const auto snapshot = events_;  // a receiver may add events
    // A zero length also takes this path, as the cycle count below divides by the length.
    if (!isLooping(wrap) || length_ <= 0) {
        for (const auto& e : snapshot) {
            if (passed(e.time)) fn(e);
        }
        return;
    }
    const double len = length_;
    // Each pass through the length is one cycle, and event times are shifted by whole cycles. With
    // length 2, moving from 1.5 to 2.5 visits cycles 0 and 1; an event at 0.25 lands at 0.25 and
    // 2.25, and only the second is passed.
    long first = long(std::floor(from / len));
    long last = std::min(long(std::floor(to / len)), first + kMaxCyclesPerStep);
    for (long c = first; c <= last; ++c) {
        bool backward = wrap == WrapMode::PingPong && (c % 2) != 0;
        if (!backward) {
            for (const auto& e : snapshot) {
                if (passed(c * len + e.time)) fn(e);
            }
        } else {
            // Odd ping-pong cycles run from the end to the start, so events are visited in reverse
            // to keep them in play order. With length 2, an event at 0.5 falls at 2 + 1.5 = 3.5 in
            // cycle 1.
            for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
                if (passed(c * len + (len - it->time))) fn(*it);
            }
        }
    }
}

void FieldIO<AnimationClipRef>::read(const Json& j, AnimationClipRef& out, LoadContext& ctx) {
    if (j.is_null()) return out.reset();
    const Json* path = j.is_string() ? &j : nullptr;
    // contains must come first, because operator[] on a const object needs the key to exist. An
    // object without a string "clip" is read as an inline clip.
    if (j.is_object() && j.contains("clip") && j["clip"].is_string()) path = &j["clip"];
    if (path) {
        out = AnimationClip::load(path->get<std::string>());
        if (!out) ctx.error("no animation clip " + path->get<std::string>());
        return;
    }
    std::string error;
    out = AnimationClip::fromJson(j, "clip", &error);
    if (!out) ctx.error(error);
}

}  // namespace engine
