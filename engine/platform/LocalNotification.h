#pragma once
#include <chrono>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// One scheduled local notification, as handed to the system.
struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    double delaySeconds = 0;   // from the moment it was scheduled
    double repeatSeconds = 0;  // 0: one-shot
    std::chrono::system_clock::time_point scheduledAt{};
    std::chrono::system_clock::time_point due{};
    Color accent{1, 1, 1, 1};
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    bool exact = false;           // delivered at the moment, not batched
    bool allowWhileIdle = false;  // delivered while the device idles
    std::string largeIcon;        // empty: none

    bool repeating() const { return repeatSeconds > 0; }
};

}  // namespace engine
