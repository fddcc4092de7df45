#pragma once
#include <cstdint>

// "Now" for the daily systems, in stored-time ticks (UTC). The wall clock by default; tests and
// debug tools set it so day changes and missed days run without waiting. Back to the wall
// clock when the engine is reset.
class DailyClock {
public:
    DailyClock() = delete;

    static std::int64_t now();
    // Freeze now at a tick count / move the frozen clock on.
    static void set(std::int64_t utcTicks);
    static void advanceSeconds(double seconds);
    static void useWallClock();
    static bool isFixed();

    // Ticks of a UTC calendar date and time (tests and fixtures).
    static std::int64_t ticksOf(int year, int month, int day, int hour = 0, int minute = 0,
                                int second = 0);
};
