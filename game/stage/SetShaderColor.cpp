/*
 * Tweens a mesh renderer's material colour to a second colour and back on a repeating timer, and
 * separately writes a pulsing emission colour each frame. start finds the renderer both paths need
 * and starts the timer, and each forward swing schedules its own way back. The timers name their
 * methods as strings, which must match the names given in bind.
 */
#include "game/stage/SetShaderColor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

void SetShaderColor::bind(engine::ClassInfo<SetShaderColor>& c) {
    c.field("isColorChange", &SetShaderColor::isColorChange)
        .field("repeatRate", &SetShaderColor::repeatRate)
        .field("colorChangeSpeed", &SetShaderColor::colorChangeSpeed)
        .field("isEmission", &SetShaderColor::isEmission)
        .field("emissionColorSpeed", &SetShaderColor::emissionColorSpeed)
        .field("defaultColor", &SetShaderColor::defaultColor)
        .field("colorToChase", &SetShaderColor::colorToChase)
        .field("baseColor", &SetShaderColor::baseColor)
        .method("ChangeColorForward", &SetShaderColor::ChangeColorForward)
        .method("ChangeColorBackward", &SetShaderColor::ChangeColorBackward);
}

engine::Material* SetShaderColor::mat() const {
    return renderer_ ? &renderer_->material() : nullptr;
}

void SetShaderColor::start() {
    renderer_ = engine::Ref<engine::MeshRenderer>(getComponent<engine::MeshRenderer>());
    // The first swing comes after one second, then one every repeatRate seconds: at 1, 3 and 5
    // with the default of 2.
    if (isColorChange) invokeRepeating("ChangeColorForward", 1, repeatRate);
}

void SetShaderColor::update() {
    if (!isEmission || !mat()) return;
    // emissionColorSpeed is both the peak and the rise time: at 0.4 the value climbs to 0.4 in 0.4
    // seconds and is back at 0 after 0.8.
    float a = engine::math::pingPong(engine::Time::time(), emissionColorSpeed);
    a = engine::math::linearToGamma(engine::Color{a, a, a, 1}).r;
    const engine::Color& b = baseColor;
    mat()->setColor("_EmissionColor", engine::Color{b.r * a, b.g * a, b.b * a, b.a * a});
}

void SetShaderColor::ChangeColorForward() {
    tweenTo(colorToChase);
    // With the default speed the delay lies between 0.001 and about 0.61 seconds, so the return
    // can begin before the 0.6-second forward tween has finished.
    invoke("ChangeColorBackward", engine::Random::range(0.001f, colorChangeSpeed + 0.01f));
}

void SetShaderColor::ChangeColorBackward() {
    tweenTo(defaultColor);
}

void SetShaderColor::tweenTo(const engine::Color& target) {
    if (!renderer_) return;
    // The callbacks hold their own reference, not this component, and test it at each step in case
    // the renderer has gone.
    engine::Ref<engine::MeshRenderer> r = renderer_;
    engine::Tweens::color(
        renderer_.get(), [r] { return r ? r->material().color() : engine::Color{}; },
        [r](engine::Color c) {
            if (r) r->material().setColor(c);
        },
        target, colorChangeSpeed);
}
