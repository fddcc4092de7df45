#pragma once
#include <string>

#include "engine/core/FieldIO.h"

// The frame-rate line of the debug console: the mean of the per-frame rates over each
// interval, scaled by the time scale, written as a coloured rich-text line.
struct FPS_Calculator {
    float updateInterval = 0.5f;
    std::string output;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    float fps = 0;

    void FPS_Start();
    // Once a frame, on real frame time (so it goes on while the game is paused).
    void FPS_Update();
    // The same with the frame's time and time scale given.
    void FPS_Update(float frameTime, float timeScale);
    std::string SelectColor() const;

    static void fields(engine::RecordInfo<FPS_Calculator>& r) {
        r.field("updateInterval", &FPS_Calculator::updateInterval)
            .field("output", &FPS_Calculator::output)
            .field("accum", &FPS_Calculator::accum)
            .field("frames", &FPS_Calculator::frames)
            .field("timeleft", &FPS_Calculator::timeleft)
            .field("fps", &FPS_Calculator::fps);
    }
};
