#pragma once
#include <string>

// The scene names of the earlier menu layout that the old per-scene routers load.
class LegacyScenes {
public:
    // Loads `value` when it is one of `allowed` (a list ending with nullptr); true when it was.
    static bool loadIfAmong(const std::string& value, const char* const* allowed,
                            const char* caller);
};
