#include "game/stage/SpecialTaskObject.h"

#include "game/data/GameController.h"
#include "game/stage/GameSceneController.h"

void SpecialTaskObject::bind(engine::ClassInfo<SpecialTaskObject>& c) {
    c.field("health", &SpecialTaskObject::health)
        .method("ApplyDamage", &SpecialTaskObject::ApplyDamage);
}

void SpecialTaskObject::ApplyDamage(float d) {
    // A destroyed target stays in the scene; reporting it on every later hit would let one
    // target meet the whole objective.
    if (reported_) return;
    health -= d;
    if (health > 0) return;
    health = 0;
    reported_ = true;
    if (GameSceneController* stage = GameController::Instance()->gameSceneController.get()) {
        stage->IncrementEnemiesCountWithTypeNew(GameSceneController::kSpecialKill, 0);
    }
}
