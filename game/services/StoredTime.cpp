/*
 * Converts between clock ticks and the text kept in preferences, and splits tick spans into days,
 * minutes and seconds. writeNow() and read() work on a key; both take the current time from
 * DailyClock and go through encode() and decode(), which must agree on the same bit mask.
 */
#include "game/services/StoredTime.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/services/DailyClock.h"

namespace {

constexpr std::uint64_t kLocalFlag = 1ull << 63;
constexpr std::uint64_t kTicksMask = (1ull << 62) - 1;  // the two top bits hold the kind

}  // namespace

std::string StoredTime::encode(std::int64_t utcTicks) {
    // A count of 1 becomes the text -9223372036854775807, because the set top bit makes the signed
    // number negative.
    std::uint64_t bits = (std::uint64_t(utcTicks) & kTicksMask) | kLocalFlag;
    return std::to_string(std::int64_t(bits));
}

bool StoredTime::decode(const std::string& text, std::int64_t& utcTicks) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be one number that fits 64 bits; something like 12x is refused before
    // the output is written.
    if (ec != std::errc() || ptr != end || text.empty()) return false;
    utcTicks = std::int64_t(std::uint64_t(value) & kTicksMask);
    return true;
}

std::int64_t StoredTime::read(const std::string& key) {
    std::int64_t now = DailyClock::now();
    // The fallback is not stored, so a key that stays missing gives a later time on later reads.
    if (!engine::Prefs::hasKey(key)) return now;
    std::int64_t ticks = now;
    if (!decode(engine::Prefs::getString(key, ""), ticks)) {
        engine::Log::warning("VX :: stored time " + key + " is unreadable, taken as now");
        return now;
    }
    return ticks;
}

std::string StoredTime::writeNow(const std::string& key) {
    std::string text = encode(DailyClock::now());
    engine::Prefs::setString(key, text);
    return text;
}

int StoredTime::wholeDays(std::int64_t span) {
    return int(span / TicksPerDay);
}

int StoredTime::secondsPart(std::int64_t span) {
    return int((span / TicksPerSecond) % 60);
}

double StoredTime::totalSeconds(std::int64_t span) {
    return double(span) / double(TicksPerSecond);
}

double StoredTime::totalMinutes(std::int64_t span) {
    return totalSeconds(span) / 60.0;
}

std::string StoredTime::format(std::int64_t utcTicks) {
    using namespace std::chrono;
    std::int64_t unixTicks = utcTicks - UnixEpochTicks;
    // Division cuts toward zero, so a negative remainder takes off one more second: tick -1
    // belongs to second -1, not 0.
    std::int64_t secs = unixTicks / TicksPerSecond - (unixTicks % TicksPerSecond < 0 ? 1 : 0);
    sys_seconds t{seconds(secs)};
    sys_days day = floor<days>(t);
    year_month_day ymd{day};
    hh_mm_ss hms{t - day};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02ld:%02ld:%02ld", int(ymd.year()),
                  unsigned(ymd.month()), unsigned(ymd.day()), long(hms.hours().count()),
                  long(hms.minutes().count()), long(hms.seconds().count()));
    return buf;
}
