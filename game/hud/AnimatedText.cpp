/*
 * Starts its rise and its removal timer together when enabled, then destroys its whole game
 * object.
 */
#include "game/hud/AnimatedText.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/tween/Tweens.h"

void AnimatedText::bind(engine::ClassInfo<AnimatedText>& c) {
    c.field("desc", &AnimatedText::desc)
        .method("setText", &AnimatedText::setText)
        .method("DisableNow", &AnimatedText::DisableNow);
}

void AnimatedText::setLocalized(std::string key) {
    if (desc) desc->setLocalized(std::move(key));
}

void AnimatedText::setText(std::string s) {
    if (desc) desc->setText(std::move(s));
}

void AnimatedText::onEnable() {
    startCoroutine(removeLater(), "DisableNow");
    // The rise starts from wherever the text stands when it is enabled, so it must be placed
    // before that. It rises for 0.5 s, then rests for about 0.3 s.
    engine::Vec3 from = transform()->localPosition();
    engine::Tweens::moveLocal(transform(), from + engine::Vec3(0, 90, 0), 0.5f)
        ->setIgnoreTimeScale(true);
}

engine::Routine AnimatedText::removeLater() {
    co_await engine::realSeconds(0.8f);
    DisableNow();
}

void AnimatedText::DisableNow() {
    engine::destroy(gameObject());
}
