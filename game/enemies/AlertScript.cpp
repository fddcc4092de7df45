#include "game/enemies/AlertScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/data/GameController.h"
#include "game/stage/GameSceneController.h"

void AlertScript::start() { stage_ = GameController::Instance()->gameSceneController; }

GameSceneController* AlertScript::scene() {
    if (!stage_) stage_ = GameController::Instance()->gameSceneController;
    return stage_ ? stage_.get() : nullptr;
}

void AlertScript::onTriggerEnter(engine::Collider* other) {
    if (!other || other->gameObject()->tag() != "Player") return;
    GameSceneController* sc = scene();
    if (sc && !sc->canAlert) sc->AlertEnemies();
}

void AlertScript::onDestroy() {
    // Also runs as the scene ends, when the stage may already be gone: only a live one is told.
    if (stage_) stage_->canAlert = true;
}
