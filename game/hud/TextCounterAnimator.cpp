/*
 * Advances t while startCounting is set, shows the rounded value between starting and ending, and
 * plays one scale pulse near the end.
 */
#include "game/hud/TextCounterAnimator.h"

#include "engine/core/RefField.h"

#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void TextCounterAnimator::bind(engine::ClassInfo<TextCounterAnimator>& c) {
    c.field("text", &TextCounterAnimator::text)
        .field("starting", &TextCounterAnimator::starting)
        .field("ending", &TextCounterAnimator::ending)
        .field("val", &TextCounterAnimator::val)
        .field("speed", &TextCounterAnimator::speed)
        .field("startCounting", &TextCounterAnimator::startCounting)
        .field("t", &TextCounterAnimator::t)
        .field("isZoomTriggered", &TextCounterAnimator::isZoomTriggered)
        .method("onEnable", &TextCounterAnimator::restartCount);
}

void TextCounterAnimator::update() {
    if (!startCounting) return;
    // speed is the share of the range covered per second, so 0.1 takes ten seconds from starting
    // to ending.
    t += engine::Time::deltaTime() * speed;
    // Whole numbers, halves to even.
    val = std::nearbyint(engine::math::lerp(float(starting), float(ending), t));
    if (text) text->setText(std::to_string(int(val)));
    // The pulse begins within 100 of the end: counting to 500, it starts at 400. The flag keeps
    // later frames from starting it again.
    if (!isZoomTriggered && val >= float(ending - 100)) {
        isZoomTriggered = true;
        zoom();
    }
}

void TextCounterAnimator::restartCount() {
    val = float(starting);
    isZoomTriggered = false;
}

void TextCounterAnimator::zoom() {
    if (!text) return;
    // The appended tweens run in turn: half a second growing to double size, then 0.3 seconds
    // back.
    auto seq = engine::Tweens::sequence();
    seq->append(engine::Tweens::scale(text->transform(), {2, 2, 0}, 0.5f))
        .append(engine::Tweens::scale(text->transform(), {1, 1, 0}, 0.3f));
}
