/*
 * Sends the character along a waypoint path and, on a fixed timer, tells the stage's scene
 * controller that the sequence is over.
 */
#include "game/stage/IntroCharacterMovement.h"

#include "engine/core/GameObject.h"
#include "game/data/GameController.h"
#include "game/stage/GameSceneController.h"

void IntroCharacterMovement::bind(engine::ClassInfo<IntroCharacterMovement>& c) {
    c.method("MoveOnPath", &IntroCharacterMovement::MoveOnPath)
        .method("endSequence", &IntroCharacterMovement::endSequence);
}

void IntroCharacterMovement::awake() {
    move = engine::Ref<engine::PathFollower>(getComponent<engine::PathFollower>());
}

void IntroCharacterMovement::MoveOnPath(engine::Ref<engine::GameObject> path) {
    if (move && path) {
        move->setPath(path->getComponent<engine::WaypointPath>());
        move->startMove();
    }
    // Started even when the follower or the path is absent, so the stage still hears of the end.
    // The string must match the name registered in bind.
    invoke("endSequence", kCutSceneSeconds);
}

void IntroCharacterMovement::endSequence() {
    if (GameSceneController* stage = GameController::Instance()->gameSceneController.get()) {
        stage->endSpecificAnimationOperation();
    }
}
