#pragma once
#include <string>

// The HUD clock's text for a number of seconds: " 00 : 42" (a leading blank from 10 to 59 s),
// "00 : 07", "01 : 15", "012 : 30". Below 0 reads as 0.
class StageClockText {
public:
    StageClockText() = delete;
    static std::string format(float seconds);
};
