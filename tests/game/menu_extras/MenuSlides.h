#pragma once
// The main menu's buttons slide in whenever it is shown: a finger waits for them to be home
// (shared by the menu tests that work the shipped scene).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/frontend/Kpw_ButtonSlideAnimation.h"

namespace menuslides {

// Runs frames until no active slide is still moving (at most `seconds`).
inline void settle(float seconds = 8, float dt = 1.f / 60) {
    for (float t = 0; t < seconds; t += dt) {
        bool moving = false;
        for (auto* s : engine::findObjectsOfType<Kpw_ButtonSlideAnimation>())
            moving = moving || (s->isActiveAndEnabled() && !s->endedAnimation);
        if (!moving) return;
        engine::Engine::get().frame(dt);
    }
}

// Puts every active slide home at once, for tests of the screens that run no frames for it.
inline void snapHome() {
    for (auto* s : engine::findObjectsOfType<Kpw_ButtonSlideAnimation>()) {
        if (!s->isActiveAndEnabled() || s->endedAnimation || !s->getRect) continue;
        s->getRect->setAnchoredPosition(s->originalPosition);
        s->endedAnimation = true;
    }
}

}  // namespace menuslides
