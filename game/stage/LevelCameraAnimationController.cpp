/*
 * Stages the walk between two locations: setAnimation takes the path from the level organiser,
 * wakes the character and starts its movement, and animationComplete hides the character and
 * camera again. It has to run before the organiser's UpdateCurrentLocation, which replaces the
 * location the path is read from.
 */
#include "game/stage/LevelCameraAnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/stage/IntroCharacterMovement.h"

void LevelCameraAnimationController::bind(engine::ClassInfo<LevelCameraAnimationController>& c) {
    c.field("listOfObjects", &LevelCameraAnimationController::listOfObjects)
        .field("cam", &LevelCameraAnimationController::cam)
        .field("id", &LevelCameraAnimationController::id)
        .method("setAnimation", &LevelCameraAnimationController::setAnimation)
        .method("animationComplete", &LevelCameraAnimationController::animationComplete);
}

void LevelCameraAnimationController::awake() {
    refLevelOrganiser = engine::Ref<LevelOrganiser>(getComponent<LevelOrganiser>());
}

// Null for an empty list as well as for an empty first entry, so callers test the result.
engine::GameObject* LevelCameraAnimationController::character() const {
    return listOfObjects.empty() ? nullptr : listOfObjects.front().get();
}

// The organiser still points at the location just cleared: it advances right after this.
engine::GameObject* LevelCameraAnimationController::clearedLocationPath() const {
    if (!refLevelOrganiser) return nullptr;
    const SingleLocationWaveMeta* location = refLevelOrganiser->currentLocationMeta;
    return location ? location->playerLevelMeta.GetPathOnIndex(0) : nullptr;
}

void LevelCameraAnimationController::setAnimation() {
    engine::GameObject* walker = character();
    auto* movement = walker ? walker->getComponent<IntroCharacterMovement>() : nullptr;
    engine::GameObject* path = clearedLocationPath();
    // Without its character or a path the cut-scene is skipped; play goes on regardless.
    if (!movement || !path) {
        engine::Log::warning(
            "LevelCameraAnimationController :: setAnimation : no character or no path");
        return;
    }
    // Activated before MoveOnPath, because the movement's awake fetches the path follower that the
    // walk needs.
    walker->setActive(true);
    movement->MoveOnPath(engine::Ref<engine::GameObject>(path));
    if (cam) {
        // Placed before it is switched on, so the camera does not show its old position first.
        // Only the position is taken from the character; the rotation stays.
        cam->transform()->setPosition(walker->transform()->position());
        cam->setActive(true);
    }
}

void LevelCameraAnimationController::animationComplete() {
    if (cam) cam->setActive(false);
    if (engine::GameObject* walker = character()) walker->setActive(false);
}
