/*
 * Showeffect starts one coroutine that fades the cg overlays in, in list order, each finishing
 * before the next begins.
 */
#include "game/player/PlayerBloodEffect.h"

#include "engine/core/RefField.h"

#include "engine/core/GameObject.h"

void PlayerBloodEffect::bind(engine::ClassInfo<PlayerBloodEffect>& c) {
    c.field("cg", &PlayerBloodEffect::cg)
        .field("shown", &PlayerBloodEffect::shown)
        .method("Showeffect", &PlayerBloodEffect::Showeffect);
}

void PlayerBloodEffect::Showeffect() {
    if (shown) return;
    shown = true;
    startCoroutine(buildUp(), "buildUp");
}

engine::Routine PlayerBloodEffect::buildUp() {
    for (size_t i = 0; i < cg.size(); ++i) {
        engine::Ref<engine::CanvasGroup> group = cg[i];
        if (!group) continue;
        group->setAlpha(0);
        group->gameObject()->setActive(true);
        // About 20 steps of 0.05, at least 0.2 s in all. The group is tested again after each
        // wait, since it can be gone by then.
        while (group && group->alpha() < 1) {
            group->setAlpha(group->alpha() + 0.05f);
            co_await engine::seconds(0.01f);
        }
        co_await engine::seconds(0.1f);
    }
}
