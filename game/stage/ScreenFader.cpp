#include "game/stage/ScreenFader.h"

#include "engine/core/GameObject.h"

void ScreenFader::bind(engine::ClassInfo<ScreenFader>& c) {
    c.field("isForward", &ScreenFader::isForward)
        .field("speed", &ScreenFader::speed)
        .field("cg", &ScreenFader::cg)
        .field("autoHide", &ScreenFader::autoHide);
}

void ScreenFader::awake() {
    if (!cg) cg = engine::Ref<engine::CanvasGroup>(getComponent<engine::CanvasGroup>());
}

void ScreenFader::onEnable() {
    setAlpha(startValue());
    startCoroutine(fade(), "fade");
}

void ScreenFader::onDisable() {
    // Disabling the component alone would leave its fade running.
    stopCoroutine("fade");
    setAlpha(startValue());
}

engine::Routine ScreenFader::fade() {
    co_await engine::seconds(0.1f);
    // The group holds its transparency within 0..1, so the 34th step lands on the end value.
    while (isForward ? alpha() < 1 : alpha() > 0) {
        setAlpha(alpha() + (isForward ? kStep : -kStep));
        co_await engine::seconds(speed);
    }
    if (autoHide) gameObject()->setActive(false);
}

void ScreenFader::setAlpha(float a) {
    if (cg) cg->setAlpha(a);
}

float ScreenFader::alpha() const {
    // Without a group there is nothing to fade: the fade ends at once.
    return cg ? cg->alpha() : (isForward ? 1.f : 0.f);
}
