#include "game/enemies/AlertScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/stage/StageStatus.h"

void AlertScript::onTriggerEnter(engine::Collider* other) {
    if (!other || other->gameObject()->tag() != "Player") return;
    started_ = true;
    if (StageStatus* stage = runningStage()) stage->alert();
}

void AlertScript::onDestroy() {
    // Also runs as the scene ends, when the stage may already be gone: only a live one is told.
    if (!started_) return;
    if (StageStatus* stage = runningStage()) stage->markAlerted();
}
