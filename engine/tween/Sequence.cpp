/*
 * Plays child tweens and callbacks on one timeline by turning the sequence's own position into a
 * seek on each child. Adding a child takes it away from TweenManager, fixes its place and
 * stretches the duration if needed; from then on render() drives it. Killing the sequence kills
 * its children too.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence::Sequence() : Tween(0) {}

bool Sequence::adopt(const TweenPtr& tween) {
    if (!tween || tween.get() == this || tween->parent_ || !tween->isActive()) {
        Log::warning("Tween :: sequence : a tween that is gone or already nested was not added");
        return false;
    }
    // An endless child would make end_ infinite, so nothing could follow it.
    if (tween->loops_ == kInfinite) {
        Log::warning("Tween :: sequence : a nested tween cannot loop for ever; it plays once");
        tween->setLoops(1, tween->loopType_);
    }
    tween->parent_ = this;
    TweenManager::adopt(tween.get());
    return true;
}

void Sequence::add(Item item) {
    // The length is read once, so a child's delay and loops must be set before it is added.
    double length = item.tween ? item.tween->fullDuration() : 0;
    end_ = std::max(end_, item.at + length);
    setDuration(end_);
    items_.push_back(std::move(item));
}

Sequence& Sequence::append(const TweenPtr& tween) {
    if (!adopt(tween)) return *this;
    // Appending 1 s and then 2 s gives starts 0 and 1 and end_ 3; joining 3 s then starts at 1 and
    // moves end_ to 4.
    lastStart_ = end_;
    add({tween, end_, {}});
    return *this;
}

Sequence& Sequence::join(const TweenPtr& tween) {
    if (!adopt(tween)) return *this;
    add({tween, lastStart_, {}});
    return *this;
}

Sequence& Sequence::insert(float at, const TweenPtr& tween) {
    if (!adopt(tween)) return *this;
    add({tween, std::max(0.0, double(at)), {}});
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    end_ += std::max(0.f, seconds);
    setDuration(end_);
    return *this;
}

Sequence& Sequence::appendCallback(Callback fn, Object* owner) {
    add({nullptr, end_, makeHook(std::move(fn), owner)});
    return *this;
}

Sequence& Sequence::insertCallback(float at, Callback fn, Object* owner) {
    add({nullptr, std::max(0.0, double(at)), makeHook(std::move(fn), owner)});
    return *this;
}

void Sequence::rewindChildren() {
    // Last to first, so that when several children drive one value, the earliest writes its start
    // last.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween && it->tween->started_ && !it->tween->targetDead()) it->tween->seek(0, false);
    }
    last_ = -1;
}

void Sequence::render(double local, bool backward, int loop, bool callbacks) {
    const double at = backward ? end_ - local : local;
    if (loop != lastLoop_ && !backward) rewindChildren();
    lastLoop_ = loop;
    const bool forward = callbacks && at >= last_;
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (item.tween) {
            Tween& c = *item.tween;
            if (c.killed_) continue;
            if (c.targetDead()) {
                c.markKilled();
                continue;
            }
            if (at < item.at && !c.started_) continue;
            double cp = std::clamp(at - item.at, 0.0, c.fullDuration());
            // Without this a finished child would keep overwriting a later one that drives the
            // same value.
            if (c.started_ && cp == c.pos_) continue;
            c.seek(cp, forward);
        } else if (forward && item.at > last_ && item.at <= at) {
            // The window leaves out last_ and includes `at`: going from 0.9 to 1.1 fires a
            // callback at 1.0 once.
            if (!fire(item.callback)) return;
        }
        if (!isActive()) return;
    }
    last_ = at;
}

void Sequence::onKilled() {
    for (auto& item : items_) {
        if (item.tween) item.tween->markKilled();
    }
}

}  // namespace engine
