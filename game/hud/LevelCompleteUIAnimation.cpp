/*
 * Starts a timed routine whenever the component is enabled, which switches on up to two particle
 * objects one after the other. Closing goes through LvlPanel, which OnCrossClick hides.
 */
#include "game/hud/LevelCompleteUIAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"

void LevelCompleteUIAnimation::bind(engine::ClassInfo<LevelCompleteUIAnimation>& c) {
    c.field("animation_value", &LevelCompleteUIAnimation::animation_value)
        .field("Lvltitle", &LevelCompleteUIAnimation::Lvltitle)
        .field("LvlPanel", &LevelCompleteUIAnimation::LvlPanel)
        .field("particles", &LevelCompleteUIAnimation::particles)
        .method("OnCrossClick", &LevelCompleteUIAnimation::OnCrossClick);
}

void LevelCompleteUIAnimation::onEnable() {
    startCoroutine(play(), "play");
}

// With animation_value at 1 the first effect appears after 0.2 + 1.5 = 1.7 seconds and the second
// at 1.81; other values end the routine at 0.2. Missing or empty entries are skipped without
// changing the timing.
engine::Routine LevelCompleteUIAnimation::play() {
    co_await engine::seconds(0.2f);
    if (animation_value != 1) co_return;
    co_await engine::seconds(1.5f);
    if (!particles.empty() && particles[0]) particles[0]->setActive(true);
    co_await engine::seconds(0.11f);
    if (particles.size() > 1 && particles[1]) particles[1]->setActive(true);
}

void LevelCompleteUIAnimation::OnCrossClick() {
    if (LvlPanel) LvlPanel->setActive(false);
}

void LevelCompleteUIAnimation::onDisable() {
    if (!LvlPanel) return;
    if (auto* other = LvlPanel->getComponent<LevelCompleteUIAnimation>()) other->setEnabled(false);
}
