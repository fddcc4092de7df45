/*
 * Multiplies a graphic's colour by a fade factor and its canvas groups' alpha on each drawColor
 * call, so a change to any of the three shows at the next draw. The fade factor is stepped once a
 * frame by a named coroutine.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr const char* kFadeRoutine = "crossFadeAlpha";
}

void Graphic::bind(ClassInfo<Graphic>& c) {
    c.field("color", &Graphic::color_).field("raycastTarget", &Graphic::raycastTarget_);
}

void Graphic::awake() {
    gameObject()->getOrAddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
    return gameObject()->getComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return gameObject()->getComponentInParent<Canvas>();
}

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Ends a running fade first, so two routines never write fadeAlpha_ in turn; the new one
    // starts from the value reached.
    stopCoroutine(kFadeRoutine);
    if (duration <= 0 || !isActiveAndEnabled()) {
        fadeAlpha_ = alpha;
        return;
    }
    startCoroutine(fade(fadeAlpha_, alpha, duration, ignoreTimeScale), kFadeRoutine);
}

Routine Graphic::fade(float from, float to, float duration, bool unscaled) {
    float elapsed = 0;
    while (elapsed < duration) {
        co_await nextFrame();
        elapsed += unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        fadeAlpha_ = math::lerp(from, to, elapsed / duration);
    }
    // A last step of 0.52 s in a 0.5 s fade gives a ratio of 1.04, so the target is set exactly
    // here.
    fadeAlpha_ = to;
}

Color Graphic::drawColor() const {
    Color c = color_;
    c.a *= fadeAlpha_ * CanvasGroup::groupAlpha(gameObject());
    return c;
}

}  // namespace engine
