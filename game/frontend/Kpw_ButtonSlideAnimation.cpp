/*
 * Slides an element from off screen to the place it held at awake, one step per update. Two flags
 * carry the state: Animate raises actNow, arrive raises endedAnimation, and another instance may
 * wait on the latter. Awake has to come first, because SetOffset, step and arrive all work from
 * the position it stores.
 */
#include "game/frontend/Kpw_ButtonSlideAnimation.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"

void Kpw_ButtonSlideAnimation::bind(engine::ClassInfo<Kpw_ButtonSlideAnimation>& c) {
    c.field("slideFrom", &Kpw_ButtonSlideAnimation::slideFrom)
        .field("actWhenEnabled", &Kpw_ButtonSlideAnimation::actWhenEnabled)
        .field("playSound", &Kpw_ButtonSlideAnimation::playSound)
        .field("playWhenThisEnds", &Kpw_ButtonSlideAnimation::playWhenThisEnds)
        .field("speed", &Kpw_ButtonSlideAnimation::speed)
        .method("SetOffset", &Kpw_ButtonSlideAnimation::SetOffset)
        .method("Animate", &Kpw_ButtonSlideAnimation::Animate);
}

void Kpw_ButtonSlideAnimation::awake() {
    getRect =
        engine::Ref<engine::RectTransform>(gameObject()->getComponent<engine::RectTransform>());
    if (!getRect)
        getRect =
            engine::Ref<engine::RectTransform>(gameObject()->addComponent<engine::RectTransform>());
    // Read before SetOffset moves the element; the other way round, the off-screen point would be
    // taken as home.
    originalPosition = getRect->anchoredPosition();
    SetOffset();
}

void Kpw_ButtonSlideAnimation::onEnable() {
    if (!actWhenEnabled) return;
    SetOffset();
    // Without this reset, update would return at once on every showing after the first completed
    // slide.
    endedAnimation = false;
    Animate();
}

void Kpw_ButtonSlideAnimation::SetOffset() {
    if (!getRect) return;
    // Only one axis is replaced, so the path is straight: a home of (200, -40) with Left starts at
    // (-1700, -40).
    engine::Vec2 start = originalPosition;
    switch (slideFrom) {
        case SlideFrom::Left:
            start.x = -kOffX;
            break;
        case SlideFrom::Right:
            start.x = kOffX;
            break;
        case SlideFrom::Top:
            start.y = kOffY;
            break;
        case SlideFrom::Buttom:
            start.y = -kOffY;
            break;
    }
    getRect->setAnchoredPosition(start);
}

void Kpw_ButtonSlideAnimation::Animate() {
    slidingAudioSource =
        engine::Ref<engine::AudioSource>(gameObject()->getComponent<engine::AudioSource>());
    actNow = true;
}

void Kpw_ButtonSlideAnimation::update() {
    if (!actNow || endedAnimation) return;
    // The referenced slide goes first: this one holds until the other's endedAnimation is set. An
    // empty reference means no wait.
    if (playWhenThisEnds && !playWhenThisEnds->endedAnimation) return;
    step();
    // A one-shot slide (not replayed on enable) switches itself off once it is home; switching
    // off after its first step would leave it stranded off screen.
    if (!actWhenEnabled && endedAnimation) setEnabled(false);
}

void Kpw_ButtonSlideAnimation::step() {
    if (!getRect) return;
    if (slidingAudioSource && !slidingAudioSource->isPlaying() && playSound)
        slidingAudioSource->play();
    const engine::Vec2 now = getRect->anchoredPosition();
    // The step cannot overshoot: at speed 3000 a 0.02 s frame covers up to 60 units, and a shorter
    // remainder ends exactly at home.
    const engine::Vec3 moved =
        engine::math::moveTowards(engine::Vec3(now, 0), engine::Vec3(originalPosition, 0),
                                  speed * engine::Time::unscaledDeltaTime());
    const engine::Vec2 next(moved.x, moved.y);
    getRect->setAnchoredPosition(next);
    if (glm::length(originalPosition - next) < kArrived) arrive();
}

void Kpw_ButtonSlideAnimation::arrive() {
    if (slidingAudioSource && slidingAudioSource->isPlaying() && playSound)
        slidingAudioSource->stop();
    getRect->setAnchoredPosition(originalPosition);
    endedAnimation = true;
}
