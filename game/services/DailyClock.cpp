/*
 * Supplies the current time in ticks, from the system clock or from a value frozen by set, which
 * stays put until it is set again, advanced or released.
 */
#include "game/services/DailyClock.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "game/services/StoredTime.h"

namespace {

bool fixed = false;
std::int64_t fixedTicks = 0;

// The static flag keeps repeated set calls from adding the same reset hook again.
void clearOnReset() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::Engine::get().addHook(engine::Phase::Reset, [] { fixed = false; });
}

}  // namespace

std::int64_t DailyClock::now() {
    if (fixed) return fixedTicks;
    using namespace std::chrono;
    auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // Ten ticks make a microsecond, and the offset is needed because system_clock counts from
    // 1970.
    return StoredTime::UnixEpochTicks + std::int64_t(since) * 10;
}

void DailyClock::set(std::int64_t utcTicks) {
    clearOnReset();
    fixed = true;
    fixedTicks = utcTicks;
}

// This also freezes a running clock, since the result goes through set.
void DailyClock::advanceSeconds(double seconds) {
    set(now() + std::int64_t(seconds * double(StoredTime::TicksPerSecond)));
}

void DailyClock::useWallClock() {
    fixed = false;
}

bool DailyClock::isFixed() {
    return fixed;
}

std::int64_t DailyClock::ticksOf(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    sys_days d{std::chrono::year(year) / std::chrono::month(unsigned(month)) /
               std::chrono::day(unsigned(day))};
    // 2 January 1970, 01:00:00 gives 1 * 86400 + 3600 = 90000 seconds.
    std::int64_t secs =
        d.time_since_epoch().count() * 86'400LL + hour * 3600LL + minute * 60LL + second;
    return StoredTime::UnixEpochTicks + secs * StoredTime::TicksPerSecond;
}
