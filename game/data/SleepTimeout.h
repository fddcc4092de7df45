#pragma once
#include <functional>

// The device's screen-sleep timeout. The platform layer installs the real switch with
// setHandler; without one the request is only counted (headless runs and tests).
class SleepTimeout {
public:
    static void neverSleep();
    static int neverSleepRequests();
    static void setHandler(std::function<void()> handler);
};
