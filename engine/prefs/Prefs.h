#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The game's persistent preferences: one process-wide key-value store on SQLite, opened on
// first use at DataFolder::path() / "prefs.sqlite".
//
// Keys are case-sensitive and may hold any text. A value keeps the type it was set with: a read
// with another type (getInt of a key set by setFloat, say) returns the caller's default, and so
// does a stored value that no setter could have written (out of range, a BLOB, ...).
// Every set and delete is committed before it returns and survives the process being killed;
// there is no save call. A damaged store is logged, moved aside and replaced by a fresh one.
// Calls may come from any thread; they are serialised.
class Prefs {
public:
    // Calls made since the start or the last resetStats(): reads are get* and hasKey, writes
    // are set*, deleteKey and deleteAll, counted whether or not they succeed.
    struct Stats {
        std::int64_t reads = 0;
        std::int64_t writes = 0;
        bool operator==(const Stats&) const = default;
    };

    static int getInt(std::string_view key, int defaultValue = 0);
    static float getFloat(std::string_view key, float defaultValue = 0.f);
    static std::string getString(std::string_view key, std::string_view defaultValue = "");

    // True once the value is committed; false (with an error logged) when it could not be
    // written. A NaN float is refused and leaves the key as it was.
    static bool setInt(std::string_view key, int value);
    static bool setFloat(std::string_view key, float value);
    static bool setString(std::string_view key, std::string_view value);

    static bool hasKey(std::string_view key);
    static bool deleteKey(std::string_view key);
    static bool deleteAll();

    // Closes the current store and opens FILE, creating it and its folder when missing (the
    // default file when FILE is empty). False when the file could not be used and the store
    // fell back to memory.
    static bool open(const std::filesystem::path& file);
    // A fresh, empty store that lives in memory only (tests).
    static void openInMemory();
    // Closes the store; the next call opens the default file again.
    static void close();
    static bool isOpen();
    // The open store's file; empty when it is in memory or closed.
    static std::filesystem::path filePath();

    static Stats stats();
    static void resetStats();
};

}  // namespace engine
