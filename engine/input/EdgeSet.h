#pragma once
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {

// Held / went-down / went-up state of a set of keys fed by queued presses and releases.
// A key changes at most once per frame: a release queued behind a press of the same frame waits
// for the next frame, so a tap is seen as down on one frame and up on the next.
template <class Key, class Hash = std::hash<Key>>
class EdgeSet {
public:
    void queue(Key key, bool down) { pending_.push_back({std::move(key), down}); }

    // Forgets last frame's edges; call once at the start of every frame.
    void beginFrame() {
        down_.clear();
        up_.clear();
        changed_.clear();
    }

    // Applies the queued feeds; may run several times in one frame.
    void process() {
        std::vector<Feed> later;
        std::unordered_set<Key, Hash> waiting;
        for (Feed& f : pending_) {
            if (waiting.count(f.key)) {
                later.push_back(std::move(f));
                continue;
            }
            const bool held = held_.count(f.key) != 0;
            if (f.down == held) continue;  // a press while held, or a release while up
            if (changed_.count(f.key)) {
                waiting.insert(f.key);
                later.push_back(std::move(f));
                continue;
            }
            changed_.insert(f.key);
            if (f.down) {
                held_.insert(f.key);
                down_.insert(f.key);
            } else {
                held_.erase(f.key);
                up_.insert(f.key);
            }
        }
        pending_ = std::move(later);
    }

    bool held(const Key& k) const { return held_.count(k) != 0; }
    bool wentDown(const Key& k) const { return down_.count(k) != 0; }
    bool wentUp(const Key& k) const { return up_.count(k) != 0; }
    bool anyHeld() const { return !held_.empty(); }
    bool anyDown() const { return !down_.empty(); }
    bool idle() const { return pending_.empty(); }

    // Lets go of everything without reporting releases, and drops queued feeds.
    void clear() {
        pending_.clear();
        held_.clear();
        beginFrame();
    }

private:
    struct Feed {
        Key key;
        bool down;
    };
    std::vector<Feed> pending_;
    std::unordered_set<Key, Hash> held_, down_, up_, changed_;
};

}  // namespace engine
