#pragma once
#include <unordered_set>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

// The fingers on the screen, fed by begin / move / end events and turned into per-frame phases.
// Began, Ended and Canceled each get a frame of their own: a move or an end queued in the frame a
// finger began waits for the next frame. Moves within one frame add up. A finger that ended is
// reported for that one frame and is gone at the next.
class TouchSet {
public:
    enum class Op { Begin, Move, End, Cancel };
    void queue(Op op, int fingerId, Vec2 position);
    void beginFrame();
    void process();

    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* find(int fingerId) const;
    bool idle() const { return pending_.empty(); }
    void clear();

private:
    struct Feed {
        Op op;
        int id;
        Vec2 pos;
    };
    Touch* findMutable(int fingerId);
    // False when the feed must wait for the next frame.
    bool apply(const Feed& f);
    std::vector<Touch> touches_;
    std::vector<Feed> pending_;
    std::unordered_set<int> changed_;  // fingers that began or ended this frame
};

}  // namespace engine
