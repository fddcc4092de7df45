/*
 * Forwards path commands to a PathFollower, either one set beforehand or the one awake finds on
 * this object; setPath also starts the move, and without a follower the calls do nothing.
 */
#include "game/player/PlayerMovementAnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/tween/WaypointPath.h"

void PlayerMovementAnimationController::bind(
    engine::ClassInfo<PlayerMovementAnimationController>& c) {
    using P = PlayerMovementAnimationController;
    c.field("playerType", &P::playerType)
        .field("hMove", &P::hMove)
        .method("setPath", &P::setPath)
        .method("StartPathMove", &P::StartPathMove)
        .method("PausePathMove", &P::PausePathMove)
        .method("StopPathMove", &P::StopPathMove);
}

void PlayerMovementAnimationController::awake() {
    if (!hMove) hMove = getComponent<engine::PathFollower>();
}

void PlayerMovementAnimationController::setPath(engine::Ref<engine::GameObject> pathObject) {
    if (!hMove || !pathObject) return;
    hMove->setPath(pathObject->getComponent<engine::WaypointPath>());
    StartPathMove();
}

void PlayerMovementAnimationController::StartPathMove() {
    if (!hMove || !hMove->enabled()) return;
    hMove->startMove();
    // Lifts a pause left by PausePathMove.
    hMove->resume();
}

void PlayerMovementAnimationController::PausePathMove() {
    if (hMove && hMove->enabled()) hMove->pause();
}

void PlayerMovementAnimationController::StopPathMove() {
    if (!hMove) return;
    hMove->stop();
    hMove->setSpeed(0);
    // Once disabled here, the follower gets nothing from StartPathMove or PausePathMove, and
    // setPath only swaps the path. No method of this class enables it or gives it a speed again,
    // so that is up to the caller.
    hMove->setEnabled(false);
}
