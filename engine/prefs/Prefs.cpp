/*
 * Puts typed getters and setters in front of a single StoreKeeper shared by the whole process.
 * Each public method hands a lambda to locked(), which runs it under the mutex, collects the
 * keeper's log lines and writes them after unlocking. Getters accept a value only when it has the
 * stored type they expect and fits the result; otherwise the caller's default comes back.
 */
#include "engine/prefs/Prefs.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/StoreKeeper.h"

namespace engine {
namespace {

// The mutex guards both the keeper and the counters, so code that touches either goes through
// locked().
struct State {
    std::mutex mutex;
    StoreKeeper keeper;
    Prefs::Stats stats;
};

State& state() {
    static State s;
    return s;
}

// Runs FN under the lock, then writes the keeper's log lines once the lock is released.
template <class Fn>
auto locked(Fn fn) {
    auto& s = state();
    std::vector<LogEntry> lines;
    // The mutex is not recursive: a log sink that itself read a preference would deadlock if these
    // lines were written while it was held.
    auto flush = [&] {
        for (const auto& line : lines) Log::write(line.type, line.message);
    };
    // A void call has no result to hold across the unlock, hence the two branches.
    if constexpr (std::is_void_v<decltype(fn(s))>) {
        {
            std::lock_guard lock(s.mutex);
            fn(s);
            lines = s.keeper.takeLog();
        }
        flush();
    } else {
        // Declared outside the locked block so it survives the unlock; FN's return type must
        // therefore be default-constructible.
        decltype(fn(s)) result;
        {
            std::lock_guard lock(s.mutex);
            result = fn(s);
            lines = s.keeper.takeLog();
        }
        flush();
        return result;
    }
}

StoredValue read(State& s, std::string_view key) {
    // Counted before the lookup, so a missing key or a value of another type still counts as a
    // read.
    ++s.stats.reads;
    return s.keeper.find(key);
}

bool write(State& s, std::string_view key, const ValueToStore& value) {
    ++s.stats.writes;
    return s.keeper.put(key, value);
}

// Stored doubles come from floats; one beyond the float range was not written by setFloat.
bool fitsFloat(double d) {
    // Infinities pass because setFloat can store them. A finite 1e39 is above the float maximum of
    // about 3.4e38 and fails, which also keeps the getter's cast within range.
    return !std::isfinite(d) || std::fabs(d) <= std::numeric_limits<float>::max();
}

}  // namespace

int Prefs::getInt(std::string_view key, int defaultValue) {
    return locked([&](State& s) {
        const StoredValue v = read(s, key);
        const auto* i = std::get_if<std::int64_t>(&v);
        // Integers are stored with 64 bits, so the range is tested before narrowing: 3000000000
        // exceeds 2147483647 and yields the default.
        const bool fits = i != nullptr && *i >= std::numeric_limits<int>::min() &&
                          *i <= std::numeric_limits<int>::max();
        return fits ? static_cast<int>(*i) : defaultValue;
    });
}

float Prefs::getFloat(std::string_view key, float defaultValue) {
    return locked([&](State& s) {
        const StoredValue v = read(s, key);
        const auto* d = std::get_if<double>(&v);
        return d != nullptr && fitsFloat(*d) ? static_cast<float>(*d) : defaultValue;
    });
}

std::string Prefs::getString(std::string_view key, std::string_view defaultValue) {
    return locked([&](State& s) {
        StoredValue v = read(s, key);
        auto* text = std::get_if<std::string>(&v);
        // v is a local copy, so its text can be moved out without touching the store.
        return text != nullptr ? std::move(*text) : std::string(defaultValue);
    });
}

bool Prefs::setInt(std::string_view key, int value) {
    return locked([&](State& s) { return write(s, key, std::int64_t{value}); });
}

// SQLite keeps no NaN (it becomes NULL), so one is refused rather than stored as something else.
bool Prefs::setFloat(std::string_view key, float value) {
    return locked([&](State& s) {
        if (std::isnan(value)) {
            // This path never reaches write(), so the refused call is counted here.
            ++s.stats.writes;
            s.keeper.log(LogType::Error,
                         "Prefs: refused to write NaN to \"" + std::string(key) + "\"");
            return false;
        }
        // Every float converts to double exactly, so getFloat gets back the value that was set.
        return write(s, key, static_cast<double>(value));
    });
}

bool Prefs::setString(std::string_view key, std::string_view value) {
    return locked([&](State& s) { return write(s, key, value); });
}

bool Prefs::hasKey(std::string_view key) {
    return locked([&](State& s) {
        // Goes to the keeper directly instead of through read(), so it has to count itself; the
        // deletes below do the same for writes.
        ++s.stats.reads;
        return s.keeper.contains(key);
    });
}

bool Prefs::deleteKey(std::string_view key) {
    return locked([&](State& s) {
        ++s.stats.writes;
        return s.keeper.erase(key);
    });
}

bool Prefs::deleteAll() {
    return locked([&](State& s) {
        ++s.stats.writes;
        return s.keeper.eraseAll();
    });
}

bool Prefs::open(const std::filesystem::path& file) {
    return locked([&](State& s) { return s.keeper.openFile(file); });
}

void Prefs::openInMemory() {
    locked([](State& s) { s.keeper.openInMemory(); });
}

void Prefs::close() {
    locked([](State& s) { s.keeper.close(); });
}

bool Prefs::isOpen() {
    return locked([](State& s) { return s.keeper.isOpen(); });
}

std::filesystem::path Prefs::filePath() {
    // The lambda returns by value, so the caller holds a copy that a later open or close can't
    // change.
    return locked([](State& s) { return s.keeper.file(); });
}

Prefs::Stats Prefs::stats() {
    return locked([](State& s) { return s.stats; });
}

void Prefs::resetStats() {
    locked([](State& s) { s.stats = {}; });
}

}  // namespace engine
