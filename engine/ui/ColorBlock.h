/*
 * Plain data: four state tints and a multiplier, with the names under which they are bound.
 */
#pragma once
#include "engine/core/FieldIO.h"
#include "engine/core/Math.h"

namespace engine {

// The tints a selectable gives its target graphic in each state.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    // The same grey as pressed, at half the alpha.
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1;

    // A member added above needs its own entry here to be bound with the others.
    static void fields(RecordInfo<ColorBlock>& r) {
        r.field("normalColor", &ColorBlock::normalColor)
            .field("highlightedColor", &ColorBlock::highlightedColor)
            .field("pressedColor", &ColorBlock::pressedColor)
            .field("disabledColor", &ColorBlock::disabledColor)
            .field("colorMultiplier", &ColorBlock::colorMultiplier);
    }
};

}  // namespace engine
