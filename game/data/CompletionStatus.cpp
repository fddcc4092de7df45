/*
 * Joins objective entries into their stored form and counts the reached ones, from a list or
 * straight from the stored text.
 */
#include "game/data/CompletionStatus.h"

namespace {

bool reached(std::string_view entry) {
    size_t colon = entry.find(':');
    if (colon == std::string_view::npos) return false;
    std::string_view flag = entry.substr(colon + 1);
    // Cuts at a second colon, if there is one: "2:1:5" counts, "2:10" does not.
    return flag.substr(0, flag.find(':')) == "1";
}

}  // namespace

std::string CompletionStatus::join(const std::vector<std::string>& entries) {
    std::string out;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i) out += '_';
        out += entries[i];
    }
    return out;
}

int CompletionStatus::countReached(const std::vector<std::string>& entries) {
    int n = 0;
    for (auto& e : entries) n += reached(e);
    return n;
}

int CompletionStatus::countReached(std::string_view stored) {
    int n = 0;
    size_t start = 0;
    while (true) {
        size_t end = stored.find('_', start);
        // Views into the stored text, so nothing is copied. "0:1_1:0_2:1" gives 1 + 0 + 1 = 2;
        // empty text is one entry without a colon and gives 0.
        n += reached(stored.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return n;
        start = end + 1;
    }
}
