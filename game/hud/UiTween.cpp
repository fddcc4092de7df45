/*
 * Builds tweens of a rectangle's anchored position; move is moveScaled with the time scale
 * ignored, so it also advances while the scale is 0.
 */
#include "game/hud/UiTween.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

engine::TweenPtr UiTween::moveScaled(engine::RectTransform* rect, engine::Vec2 to, float duration,
                                     engine::Ease ease) {
    // Both lambdas share this Ref, so a rectangle destroyed mid-slide reads as zero and is no
    // longer written.
    engine::Ref<engine::RectTransform> r(rect);
    auto tween = engine::Tweens::anchorPos(
        rect, [r] { return r ? r->anchoredPosition() : engine::Vec2(0); },
        [r](engine::Vec2 v) {
            if (r) r->setAnchoredPosition(v);
        },
        to, duration);
    tween->setEase(ease);
    return tween;
}

engine::TweenPtr UiTween::move(engine::RectTransform* rect, engine::Vec2 to, float duration,
                               engine::Ease ease) {
    auto tween = moveScaled(rect, to, duration, ease);
    tween->setIgnoreTimeScale(true);
    return tween;
}
