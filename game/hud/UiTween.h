#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

// Slides of UI rectangles by their anchored position. Panels and popups open on paused
// screens (the store, the gift), so their slides run on the real clock.
class UiTween {
public:
    static engine::TweenPtr move(engine::RectTransform* rect, engine::Vec2 to, float duration,
                                 engine::Ease ease = engine::Ease::Linear);
    // The same on the stage's clock, for screens whose timing is part of play.
    static engine::TweenPtr moveScaled(engine::RectTransform* rect, engine::Vec2 to, float duration,
                                       engine::Ease ease = engine::Ease::Linear);
};
