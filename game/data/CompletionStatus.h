#pragma once
#include <string>
#include <string_view>
#include <vector>

// Objective status of one stage: entries "type:0" or "type:1" joined by "_" ("0:1_1:0_2:1").
// "undefined" marks a stage with nothing stored.
class CompletionStatus {
public:
    static std::string join(const std::vector<std::string>& entries);
    // Entries whose part after the first ":" is exactly "1"; one without ":" counts as missed.
    static int countReached(const std::vector<std::string>& entries);
    static int countReached(std::string_view stored);
};
