#pragma once
#include "engine/core/FieldIO.h"

// One entry of the settings' resolution list.
struct ScreenResolution {
    int width = 1024;
    int height = 576;

    static void fields(engine::RecordInfo<ScreenResolution>& r) {
        r.field("width", &ScreenResolution::width).field("height", &ScreenResolution::height);
    }
};
