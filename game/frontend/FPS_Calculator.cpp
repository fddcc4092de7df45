/*
 * Adds up per-frame rates while a countdown runs, then writes their mean to output and starts
 * over. FPS_Start sets the first countdown, so it belongs before the first update.
 */
#include "game/frontend/FPS_Calculator.h"

#include <cstdio>

#include "engine/core/Time.h"

void FPS_Calculator::FPS_Start() {
    timeleft = updateInterval;
}

void FPS_Calculator::FPS_Update() {
    FPS_Update(engine::Time::unscaledDeltaTime(), engine::Time::timeScale());
}

void FPS_Calculator::FPS_Update(float frameTime, float timeScale) {
    // A frame of no length has no rate; counting it would make the whole interval infinite.
    if (!(frameTime > 0)) return;
    timeleft -= frameTime;
    accum += timeScale / frameTime;
    frames += 1;
    if (timeleft > 0) return;
    // Frames of 0.01 and 0.03 s at time scale 1 have rates of 100 and 33.3, a mean of 66.7.
    fps = accum / float(frames);
    char number[32];
    std::snprintf(number, sizeof number, "%.1f", double(fps));
    output = "FPS: <color=" + SelectColor() + ">" + number + "</color>";
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

std::string FPS_Calculator::SelectColor() const {
    if (fps < 30) return "red";
    if (fps < 60) return "yellow";
    if (fps >= 60) return "lime";
    return "wight";
}
