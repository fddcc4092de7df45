/*
 * Each time the panel is enabled, a coroutine waits for a time chosen by anim_value and then
 * switches on the first effect object. The close button hides the panel object.
 */
#include "game/services/AchievmentsHandlerAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"

void AchievmentsHandlerAnimation::bind(engine::ClassInfo<AchievmentsHandlerAnimation>& c) {
    c.field("anim_value", &AchievmentsHandlerAnimation::anim_value)
        .field("effect", &AchievmentsHandlerAnimation::effect)
        .field("ach_Panel", &AchievmentsHandlerAnimation::ach_Panel)
        .method("OnCrossClick", &AchievmentsHandlerAnimation::OnCrossClick);
}

void AchievmentsHandlerAnimation::onEnable() {
    startCoroutine(play(), "play");
}

engine::Routine AchievmentsHandlerAnimation::play() {
    // Value 1 shows the effect after 0.4 + 0.1 + 2 = 2.5 seconds, value 2 after 0.5; other values
    // end the routine without showing it.
    if (anim_value == 1) {
        co_await engine::seconds(0.4f);
        co_await engine::seconds(0.1f);
        co_await engine::seconds(2.f);
        showEffect();
    } else if (anim_value == 2) {
        co_await engine::seconds(0.5f);
        showEffect();
    }
}

void AchievmentsHandlerAnimation::showEffect() {
    if (!effect.empty() && effect[0]) effect[0]->setActive(true);
}

void AchievmentsHandlerAnimation::OnCrossClick() {
    if (ach_Panel) ach_Panel->setActive(false);
}
