#pragma once
#include <chrono>
#include <functional>
#include <vector>

#include "engine/platform/LocalNotification.h"

namespace engine {

// Our stand-in for the system's local notifications: a schedule by id that is recorded and
// logged. Nothing is shown on the desktop; the system would deliver them while the game is not
// running. Engine::reset() empties it.
class LocalNotifications {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Schedules `n` for `delaySeconds` from now (its scheduledAt and due are filled in); an
    // entry with the same id is replaced. A negative or non-finite delay is refused (false).
    static bool schedule(LocalNotification n);
    static bool cancel(int id);  // false when nothing had that id
    static void cancelAll();
    // The schedule, in id order.
    static std::vector<LocalNotification> list();
    static const LocalNotification* find(int id);
    // Every schedule call that was taken, in order (replaced ones included).
    static const std::vector<LocalNotification>& history();

    // The wall clock (tests move it); empty = the system clock.
    static void setClock(Clock clock);
    static std::chrono::system_clock::time_point now();
    static void clear();
};

}  // namespace engine
