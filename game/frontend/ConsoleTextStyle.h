#pragma once
#include <string>

#include "engine/core/FieldIO.h"
#include "engine/core/Math.h"

// How the debug console writes its lines: size, colour and font of every label.
struct ConsoleTextStyle {
    int fontSize = 11;
    engine::Color textColor{1, 1, 1, 1};
    std::string font;

    static void fields(engine::RecordInfo<ConsoleTextStyle>& r) {
        r.field("fontSize", &ConsoleTextStyle::fontSize)
            .field("textColor", &ConsoleTextStyle::textColor)
            .field("font", &ConsoleTextStyle::font);
    }
};
