#include "game/stage/StageClockText.h"

#include <algorithm>
#include <cmath>

std::string StageClockText::format(float seconds) {
    // A continue after a time-out can leave the clock before its start on a short stage.
    const double t = std::isfinite(seconds) ? std::max(0.0, std::floor(double(seconds))) : 0.0;
    const long s = long(std::min(t, 1e9));
    if (s < 10) return "00 : 0" + std::to_string(s);
    if (s < 60) return " 00 : " + std::to_string(s);
    const long m = s / 60, r = s % 60;
    return "0" + std::to_string(m) + (r > 9 ? " : " : " : 0") + std::to_string(r);
}
