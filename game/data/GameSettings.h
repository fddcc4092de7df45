#pragma once
#include <string>
#include <string_view>

#include "engine/core/FieldIO.h"

// The app's settings file, <assets>/settings.json: addresses, ids and limits that are not
// the code's to know. Read on first use (and again when the assets folder changes); a missing
// or broken file is logged once and reads as empty, so every getter gives its fallback.
class GameSettings {
public:
    GameSettings() = delete;

    // `section` is a dotted path of objects from the root ("dataUpdate.files").
    static std::string getString(std::string_view section, std::string_view key,
                                 std::string_view fallback = "");
    static double getNumber(std::string_view section, std::string_view key, double fallback);
    static bool getBool(std::string_view section, std::string_view key, bool fallback);
    // The value under the key, or null.
    static engine::Json get(std::string_view section, std::string_view key);

    // Forgets the file; the next getter reads it again.
    static void reload();

private:
    static const engine::Json& root();
};
