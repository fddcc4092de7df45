#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;

// Calls by method name on scaled time (invoke / invokeRepeating).
class Scheduler {
public:
    void add(Behaviour* owner, std::string_view method, float delay, float interval, bool repeat);
    void cancel(const Behaviour* owner, std::string_view method);
    void cancelAll(const Behaviour* owner);
    bool pending(const Behaviour* owner, std::string_view method) const;
    bool pendingAny(const Behaviour* owner) const;
    // Runs every call that is due, earliest first; a repeating one catches up within the frame.
    // Calls added while this runs wait for the next frame.
    void runDue(double now);
    size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

private:
    struct Entry {
        Behaviour* owner;
        std::string method;
        double due;
        float interval;
        bool repeat;
        bool dead;
        uint64_t seq;
    };
    std::vector<Entry> entries_;
    uint64_t seq_ = 0;
    bool running_ = false;
};

}  // namespace engine
