#pragma once
#include <cstdint>
#include <string>

// The daily systems' time stamps: a signed 64-bit count of 100 ns ticks since 1 January of
// year 1 (UTC), written as decimal text with the top bit set to mark a local time.
class StoredTime {
public:
    StoredTime() = delete;

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
    // Ticks at 1970-01-01 00:00 UTC.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static std::string encode(std::int64_t utcTicks);
    // False (out untouched) for text that is no stamp.
    static bool decode(const std::string& text, std::int64_t& utcTicks);

    // The stamp stored under `key`, or now when it is missing or unreadable.
    static std::int64_t read(const std::string& key);
    // Stores now under `key` and returns the encoded value.
    static std::string writeNow(const std::string& key);

    // Whole days of a span, cut toward zero (a span into the past gives 0 or less).
    static int wholeDays(std::int64_t span);
    // The seconds field of a span (0-59, signed like the span).
    static int secondsPart(std::int64_t span);
    static double totalSeconds(std::int64_t span);
    static double totalMinutes(std::int64_t span);

    // "YYYY-MM-DD hh:mm:ss" (UTC) for the debug log.
    static std::string format(std::int64_t utcTicks);
};
