/*
 * Holds delayed calls in one flat list and, in runDue(), runs those whose time has come by looking
 * up the method name on the owner. Cancelling marks an entry dead and runDue() sweeps it out at
 * its end, so the indices it works with stay valid while the called methods add or cancel entries.
 * Entries keep a bare owner pointer that is followed when the call runs, so an owner's calls must
 * be cancelled before it is destroyed.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <queue>

#include "engine/core/ClassInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Scheduler::add(Behaviour* owner, std::string_view method, float delay, float interval,
                    bool repeat) {
    // A negative delay counts as zero. The same method added twice gives two entries, and both
    // run.
    entries_.push_back({owner, std::string(method), Time::timeAsDouble() + std::max(0.f, delay),
                        interval, repeat, false, ++seq_});
}

void Scheduler::cancel(const Behaviour* owner, std::string_view method) {
    for (auto& e : entries_) {
        if (e.owner == owner && e.method == method) e.dead = true;
    }
}

void Scheduler::cancelAll(const Behaviour* owner) {
    for (auto& e : entries_) {
        if (e.owner == owner) e.dead = true;
    }
}

bool Scheduler::pending(const Behaviour* owner, std::string_view method) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.dead && e.owner == owner && e.method == method;
    });
}

bool Scheduler::pendingAny(const Behaviour* owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.dead && e.owner == owner; });
}

// The name is resolved when the call falls due, so a wrong one passes add() and shows up here as a
// warning.
static void callByName(Behaviour* owner, const std::string& method) {
    const MethodSet* set = owner->classData().findMethod(method);
    const MethodBinding* b = set ? set->pick(false) : nullptr;
    if (!b) {
        Log::warning("Trying to invoke method " + owner->typeName() + "." + method +
                     " which does not exist");
        return;
    }
    Engine::guarded(method.c_str(), owner, [&] { b->call(owner, {}); });
}

void Scheduler::runDue(double now) {
    if (running_) return;
    running_ = true;
    using Item = std::pair<std::pair<double, uint64_t>, size_t>;
    // Smallest first: earliest due time, then lowest seq, so calls due together run in the order
    // added.
    std::priority_queue<Item, std::vector<Item>, std::greater<>> due;
    const double dueBy = now + Time::kSlack;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        const Entry& e = entries_[i];
        if (!e.dead && e.due <= dueBy) due.push({{e.due, e.seq}, i});
    }
    int guard = 0;
    while (!due.empty()) {
        size_t i = due.top().second;
        due.pop();
        // A call that ran earlier in this loop may have cancelled this one.
        if (entries_[i].dead) continue;
        Behaviour* owner = entries_[i].owner;
        std::string method = entries_[i].method;  // the entry may move while the call runs
        // Marked before the call, so inside it pending() no longer counts this entry and the
        // method can add itself again.
        if (!entries_[i].repeat) entries_[i].dead = true;
        callByName(owner, method);
        // Looked up afresh, since an add() during the call may have reallocated the vector.
        Entry& e = entries_[i];
        if (e.repeat && !e.dead) {
            // Steps from the due time, not from now, so the rhythm holds: due 1.0, interval 0.1
            // and now 1.25 give runs for 1.0, 1.1 and 1.2, leaving 1.3.
            e.due += std::max(e.interval, 0.f);
            // A zero interval, or a long frame, runs once more per frame at most 1000 times.
            if (e.due <= dueBy && e.interval > 0 && ++guard < 1000)
                due.push({{e.due, e.seq}, i});
            else if (e.due <= dueBy)
                e.due = now + std::max(e.interval, 1e-6f);
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
    running_ = false;
}

}  // namespace engine
