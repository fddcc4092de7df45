/*
 * Turns queued finger events into a list of touches with a phase and a movement for each frame.
 * process() offers each feed to apply(), and those that come too early for their finger stay
 * queued. beginFrame() must run between frames to remove finished touches and let waiting feeds
 * through.
 */
#include "engine/input/TouchSet.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool finished(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}
}  // namespace

void TouchSet::queue(Op op, int fingerId, Vec2 position) {
    // The feed itself is kept, because losing an End would leave the finger down.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) position = Vec2(0);
    pending_.push_back({op, fingerId, position});
}

Touch* TouchSet::findMutable(int fingerId) {
    for (Touch& t : touches_) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

// The pointer goes into the vector, so it does not outlast the adding or removal of touches.
const Touch* TouchSet::find(int fingerId) const {
    for (const Touch& t : touches_) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

void TouchSet::beginFrame() {
    std::erase_if(touches_, finished);
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0);
    }
    changed_.clear();
}

// Returns false when the feed must wait for a later frame, and true when it was applied or has no
// effect.
bool TouchSet::apply(const Feed& f) {
    Touch* t = findMutable(f.id);
    const bool changedThisFrame = changed_.count(f.id) != 0;
    if (f.op == Op::Begin) {
        if (t && !finished(*t)) return true;  // already down: a second begin means nothing
        if (t) return false;                  // lifted this frame: the new touch waits
        touches_.push_back({f.id, f.pos, Vec2(0), TouchPhase::Began});
        changed_.insert(f.id);
        return true;
    }
    if (!t || finished(*t)) return true;  // nothing to move or lift
    if (changedThisFrame) return false;   // it began this frame
    if (f.op != Op::Cancel) {             // a cancelled finger stays where it was last seen
        // Moves within a frame add up: from x 10 to 14 and then 20 gives a delta of 10.
        t->deltaPosition += f.pos - t->position;
        t->position = f.pos;
    }
    if (f.op == Op::Move) {
        if (t->deltaPosition != Vec2(0)) t->phase = TouchPhase::Moved;
        return true;
    }
    t->phase = f.op == Op::End ? TouchPhase::Ended : TouchPhase::Canceled;
    changed_.insert(f.id);
    return true;
}

void TouchSet::process() {
    std::vector<Feed> later;
    std::unordered_set<int> waiting;
    for (const Feed& f : pending_) {
        // Once one feed of a finger waits, its later ones wait too, or a move could overtake its
        // begin. A begin and end queued together show Began on one frame and Ended on the next.
        if (waiting.count(f.id) || !apply(f)) {
            waiting.insert(f.id);
            later.push_back(f);
        }
    }
    pending_ = std::move(later);
}

void TouchSet::clear() {
    touches_.clear();
    pending_.clear();
    changed_.clear();
}

}  // namespace engine
