/*
 * Plays out ad loads and shows in memory: load() marks a kind's slot as loaded, show() uses it up
 * and settles the outcome, and finish() reports that outcome at once or when deliverDue() finds
 * its time reached. One showing_ flag covers the whole kit, so a single interstitial or video runs
 * at a time and pending_ holds at most one entry.
 */
#include "engine/platform/AdKit.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

namespace engine {

std::string AdKit::tag() const {
    return "Platform :: ads " + std::to_string(network_) + " : ";
}

void AdKit::initialize(const std::string& appId, bool testMode) {
    Platform::install();
    appId_ = appId;
    testMode_ = testMode;
    initialized_ = true;
    Log::info(tag() + "initialised" + (testMode ? " (test mode)" : ""));
    if (!autoCache_) return;
    load(AdKind::Interstitial);
    load(AdKind::Rewarded);
}

void AdKit::scriptResult(AdKind kind, AdResult result, float delaySeconds) {
    slot(kind).script.push_back({result, delaySeconds});
}

void AdKit::load(AdKind kind, const std::string& unit) {
    Platform::install();
    Slot& s = slot(kind);
    ++s.loads;
    if (!unit.empty()) s.unit = unit;
    if (!s.fill) {
        // A load without fill also drops an ad that was loaded earlier.
        s.loaded = false;
        Log::info(tag() + adKindName(kind) + " no fill");
        failedToLoad_.raise(kind);
        return;
    }
    s.loaded = true;
    loaded_.raise(kind);
}

bool AdKit::show(AdKind kind, ResultFn onResult) {
    Slot& s = slot(kind);
    if (kind == AdKind::Banner || !s.loaded || showing_) return false;
    s.loaded = false;
    ++s.shows;
    showing_ = true;
    Log::info(tag() + "showing " + adKindName(kind));
    Scripted outcome{AdResult::Finished, s.showSeconds};
    if (!s.script.empty()) {
        outcome = s.script.front();
        s.script.pop_front();
    }
    opened_.raise(kind);
    // A rewarded show at 10.0 s with nothing scripted and the default 1.5 s wait is due at 11.5 s.
    Pending p{kind, outcome.result, Time::realtimeSinceStartup() + outcome.delay,
              std::move(onResult)};
    if (outcome.delay <= 0) {
        finish(std::move(p));
        return true;
    }
    pending_.push_back(std::move(p));
    return true;
}

void AdKit::deliverDue(double now) {
    while (!pending_.empty() && pending_.front().due <= now) {
        Pending p = std::move(pending_.front());
        // Popped before finish(), because the callbacks may call show() again and push onto this
        // queue.
        pending_.pop_front();
        finish(std::move(p));
    }
}

void AdKit::finish(Pending p) {
    // The flag is cleared and the cache refilled before onResult runs, so the callback can already
    // start the next show.
    showing_ = false;
    Log::info(tag() + adKindName(p.kind) + " " + adResultName(p.result));
    if (autoCache_) load(p.kind);
    if (p.onResult) p.onResult(p.result);
    finished_.raise(p.kind, p.result);
    closed_.raise(p.kind);
}

void AdKit::showBanner() {
    if (bannerVisible_) return;
    bannerVisible_ = true;
    Log::info(tag() + "banner shown");
}

void AdKit::hideBanner() {
    if (!bannerVisible_) return;
    bannerVisible_ = false;
    Log::info(tag() + "banner hidden");
}

}  // namespace engine
