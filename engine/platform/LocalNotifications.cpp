/*
 * Keeps two records in one static state: the schedule, a map with one entry per id, and the
 * history, a list of each accepted call. schedule() checks the delays, stamps the times from now()
 * and writes to both; cancelling touches the schedule alone. Nothing here removes an entry once
 * its due time passes or moves a repeating one on.
 */
#include "engine/platform/LocalNotifications.h"

#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

namespace {

struct State {
    std::map<int, LocalNotification> schedule;
    std::vector<LocalNotification> history;
    LocalNotifications::Clock clock;
};

State& st() {
    static State s;
    return s;
}

// The cast cuts off whatever is finer than the system clock's tick, so fractions such as 2.5 s
// survive.
std::chrono::system_clock::duration seconds(double s) {
    return std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(s));
}

}  // namespace

bool LocalNotifications::schedule(LocalNotification n) {
    Platform::install();
    // The finite checks are needed beside the sign checks: NaN < 0 is false, so NaN would
    // otherwise pass.
    if (!std::isfinite(n.delaySeconds) || n.delaySeconds < 0 || !std::isfinite(n.repeatSeconds) ||
        n.repeatSeconds < 0) {
        Log::warning("Platform :: notifications : refused " + std::to_string(n.id) + ", bad delay");
        return false;
    }
    n.scheduledAt = now();
    n.due = n.scheduledAt + seconds(n.delaySeconds);
    // The log rounds to whole seconds, so a delay of 2.5 prints as 3 while due keeps the 2.5.
    Log::info("Platform :: notifications : " + std::to_string(n.id) + " \"" + n.title + "\" in " +
              std::to_string(std::llround(n.delaySeconds)) + " s" +
              (n.repeating() ? ", every " + std::to_string(std::llround(n.repeatSeconds)) + " s"
                             : std::string()));
    // Copied here first, since the next line moves the strings out of n.
    st().history.push_back(n);
    st().schedule[n.id] = std::move(n);
    return true;
}

bool LocalNotifications::cancel(int id) {
    if (!st().schedule.erase(id)) return false;
    Log::info("Platform :: notifications : cancelled " + std::to_string(id));
    return true;
}

void LocalNotifications::cancelAll() {
    st().schedule.clear();
    Log::info("Platform :: notifications : cancelled all");
}

std::vector<LocalNotification> LocalNotifications::list() {
    std::vector<LocalNotification> out;
    for (auto& [id, n] : st().schedule) out.push_back(n);
    return out;
}

const LocalNotification* LocalNotifications::find(int id) {
    auto it = st().schedule.find(id);
    // The pointer aims into the map: rescheduling the id overwrites what it shows, and cancelling
    // the id leaves it dangling.
    return it == st().schedule.end() ? nullptr : &it->second;
}

const std::vector<LocalNotification>& LocalNotifications::history() {
    return st().history;
}

void LocalNotifications::setClock(Clock clock) {
    st().clock = std::move(clock);
}

std::chrono::system_clock::time_point LocalNotifications::now() {
    return st().clock ? st().clock() : std::chrono::system_clock::now();
}

void LocalNotifications::clear() {
    st().schedule.clear();
    st().history.clear();
    // Without a clock of its own, now() falls back to the system clock.
    st().clock = {};
}

}  // namespace engine
