/*
 * Showeffect hides the last splash, picks one at random and hands it to the fade coroutine; id and
 * lastShown carry the state between calls.
 */
#include "game/player/PlayerDamageEffect.h"

#include "engine/core/RefField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void PlayerDamageEffect::bind(engine::ClassInfo<PlayerDamageEffect>& c) {
    c.field("cg", &PlayerDamageEffect::cg)
        .field("id", &PlayerDamageEffect::id)
        .field("lastShown", &PlayerDamageEffect::lastShown)
        .method("Showeffect", &PlayerDamageEffect::Showeffect);
}

void PlayerDamageEffect::start() {
    // Started at 10 s, lastShown is 8, so the first splash can come only after 10.5 s.
    lastShown = engine::Time::time() - 2;
}

void PlayerDamageEffect::Showeffect() {
    if (cg.empty()) return;
    float now = engine::Time::time();
    if (now - lastShown <= 2.5f) return;
    lastShown = now;
    if (id >= 0 && id < int(cg.size())) {
        // fade leaves its splash active at alpha 0; it is switched off here, when the next one is
        // due.
        if (engine::CanvasGroup* last = cg[size_t(id)].get()) last->gameObject()->setActive(false);
    }
    id = engine::Random::range(0, int(cg.size()));
    engine::CanvasGroup* splash = cg[size_t(id)].get();
    if (!splash) return;
    splash->setAlpha(0);
    splash->gameObject()->setActive(true);
    startCoroutine(fade(cg[size_t(id)]), "fade");
}

engine::Routine PlayerDamageEffect::fade(engine::Ref<engine::CanvasGroup> group) {
    // By its waits a fade takes about 1.4 s: some 19 steps in, 0.5 s of hold, some 20 steps out.
    // That is within the 2.5 s between splashes.
    while (group && group->alpha() < 1) {
        group->setAlpha(group->alpha() + 0.055f);
        co_await engine::seconds(0.02f);
    }
    co_await engine::seconds(0.5f);
    while (group && group->alpha() > 0) {
        group->setAlpha(group->alpha() - 0.05f);
        co_await engine::seconds(0.025f);
    }
    if (group) group->setAlpha(0);
}
