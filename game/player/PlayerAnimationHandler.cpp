/*
 * enableGun swaps the visible gun model by index and remembers it in currentGunId; an index out of
 * range is logged and changes nothing.
 */
#include "game/player/PlayerAnimationHandler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"

void PlayerAnimationHandler::bind(engine::ClassInfo<PlayerAnimationHandler>& c) {
    c.field("guns", &PlayerAnimationHandler::guns)
        .field("animator", &PlayerAnimationHandler::animator)
        .field("currentGunId", &PlayerAnimationHandler::currentGunId)
        .method("enableGun", &PlayerAnimationHandler::enableGun)
        .method("PlayGernadeAnimation", &PlayerAnimationHandler::PlayGernadeAnimation);
}

void PlayerAnimationHandler::enableGun(int id) {
    const int n = int(guns.size());
    if (id < 0 || id >= n) {
        engine::Log::info("PlayerAnimationHandler :: enableGun : no gun " + std::to_string(id));
        return;
    }
    // Hiding comes before showing so that asking for the current gun again leaves it visible. An
    // out-of-range currentGunId just means there is nothing to hide.
    if (currentGunId >= 0 && currentGunId < n && guns[size_t(currentGunId)]) {
        guns[size_t(currentGunId)]->setActive(false);
    }
    if (guns[size_t(id)]) guns[size_t(id)]->setActive(true);
    // Stored even if the slot is empty; then no gun shows.
    currentGunId = id;
}

void PlayerAnimationHandler::PlayGernadeAnimation() {
    if (animator) animator->setTrigger("Gernade");
}
