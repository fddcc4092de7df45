/*
 * Stores the time scale, turning negative, infinite or NaN input into 0, and logs a write when it
 * changes the value.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void Time::setTimeScale(float scale, const char* writer) {
    if (!std::isfinite(scale) || scale < 0) scale = 0;
    if (scale != s().timeScale) {
        Log::info("Time :: timeScale " + std::to_string(scale) + (writer ? " by " : "") +
                  (writer ? writer : ""));
    }
    s().timeScale = scale;
}

}  // namespace engine
