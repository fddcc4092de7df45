/*
 * Moves deltaTime a tenth of the way toward the newest frame time on each update and prints the
 * result, so a single slow frame barely shows: from 0.020, a frame of 0.030 gives 0.021.
 */
#include "game/frontend/FPSShow.h"

#include <cstdio>

#include "engine/core/RefField.h"
#include "engine/core/Time.h"

void FPSShow::bind(engine::ClassInfo<FPSShow>& c) {
    c.field("textLbl", &FPSShow::textLbl).field("deltaTime", &FPSShow::deltaTime);
}

std::string FPSShow::format(float smoothedFrameTime) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", double(smoothedFrameTime) * 1000.0,
                  1.0 / double(smoothedFrameTime));
    return text;
}

void FPSShow::update() {
    // Real frame time: a paused game still draws frames.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * kSmoothing;
    if (textLbl) textLbl->setText(format(deltaTime));
}
