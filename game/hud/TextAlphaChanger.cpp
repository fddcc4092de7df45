/*
 * Moves a canvas group's alpha by speed times frame time and reverses direction at either end.
 */
#include "game/hud/TextAlphaChanger.h"

#include "engine/core/RefField.h"
#include "engine/core/Time.h"

void TextAlphaChanger::bind(engine::ClassInfo<TextAlphaChanger>& c) {
    c.field("cg", &TextAlphaChanger::cg)
        .field("speed", &TextAlphaChanger::speed)
        .field("forward", &TextAlphaChanger::forward);
}

void TextAlphaChanger::awake() {
    if (!cg) cg = getComponent<engine::CanvasGroup>();
}

void TextAlphaChanger::update() {
    if (!cg) return;
    float step = speed * engine::Time::deltaTime();
    float alpha = cg->alpha() + (forward ? step : -step);
    cg->setAlpha(alpha);
    // The computed alpha is tested, so an overshoot such as 1.03 still turns the fade round.
    if (forward && alpha >= 1) forward = false;
    if (!forward && alpha <= 0) forward = true;
}
