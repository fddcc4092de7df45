#pragma once
#include <string>

// Store pages opened from the menu, through the platform layer.
class MenuLinks {
public:
    static void open(const std::string& link, const char* caller);
};
