/*
 * Shows one gun model at a time and turns the state of the cover controller and the launcher into
 * animator parameters. Gun switches and grenade throws come in as calls, while ducking and firing
 * are polled each update.
 */
#include "game/player/PlayerAnimationHandler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/WeaponLauncher.h"

void PlayerAnimationHandler::bind(engine::ClassInfo<PlayerAnimationHandler>& c) {
    c.field("guns", &PlayerAnimationHandler::guns)
        .field("animator", &PlayerAnimationHandler::animator)
        .field("currentGunId", &PlayerAnimationHandler::currentGunId)
        .field("cover", &PlayerAnimationHandler::cover)
        .field("launcher", &PlayerAnimationHandler::launcher)
        .method("enableGun", &PlayerAnimationHandler::enableGun)
        .method("PlayGernadeAnimation", &PlayerAnimationHandler::PlayGernadeAnimation);
}

void PlayerAnimationHandler::enableGun(int id) {
    const int n = int(guns.size());
    if (id < 0 || id >= n) {
        engine::Log::info("PlayerAnimationHandler :: enableGun : no gun " + std::to_string(id));
        return;
    }
    // The old index is checked too, since currentGunId can be set as a field. Hiding before
    // showing keeps the gun visible when the same id is chosen again.
    if (currentGunId >= 0 && currentGunId < n && guns[size_t(currentGunId)]) {
        guns[size_t(currentGunId)]->setActive(false);
    }
    if (guns[size_t(id)]) guns[size_t(id)]->setActive(true);
    currentGunId = id;
}

void PlayerAnimationHandler::PlayGernadeAnimation() {
    if (animator) animator->setTrigger("Gernade");
}

void PlayerAnimationHandler::update() {
    if (!animator) return;
    // Without this the body stood up in the open while the view ducked behind the cover.
    const bool ducked = cover && !cover->isStanding;
    if (cover) animator->setBool("Duck", ducked);
    if (!launcher) return;
    // A shot moves the launcher's next-fire time; a ducked body holds its gun down.
    const float shot = launcher->nextFireTime;
    if (shot != lastShot_ && !ducked) animator->setTrigger("Fire");
    // Stored even while ducked, so a shot made behind cover doesn't set off the animation on
    // standing up.
    lastShot_ = shot;
}
