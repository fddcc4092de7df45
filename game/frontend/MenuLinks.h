#pragma once
#include <string>

// Store pages opened from the menu. The request is written to the log: opening an address is
// the platform layer's, which the menu does not reach yet.
class MenuLinks {
public:
    static void open(const std::string& link, const char* caller);
};
