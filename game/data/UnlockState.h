#pragma once
#include <optional>
#include <string>
#include <string_view>

// The furthest unlocked stage as stored: mission and stage in decimal joined by "_" ("1_1").
struct UnlockState {
    int mission = 1;
    int stage = 1;

    // The first two "_"-separated parts as 16-bit signed decimals (surrounding white space and
    // a sign allowed); nullopt when either is missing or is no such number.
    static std::optional<UnlockState> parse(std::string_view text);
    std::string toString() const;
};
