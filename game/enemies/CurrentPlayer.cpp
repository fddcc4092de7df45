/*
 * Looks up the player's object afresh on each call and keeps no pointer between calls. The cast
 * gives null for an empty slot or one holding another type, and that starts the scene search.
 */
#include "game/enemies/CurrentPlayer.h"

#include "game/data/GameController.h"
#include "game/stage/StageFind.h"
#include "game/stage/StagePlayerRegistry.h"

engine::GameObject* CurrentPlayer::object() {
    engine::Component* slot = StageFind::slot(GameController::Instance()->refAllController);
    StagePlayerRegistry* registry = dynamic_cast<StagePlayerRegistry*>(slot);
    if (!registry) registry = StageFind::inScenes<StagePlayerRegistry>();
    return registry ? registry->currentControllerObject() : nullptr;
}
