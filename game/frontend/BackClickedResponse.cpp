#include "game/frontend/BackClickedResponse.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/frontend/UIScreensHandler.h"

// The press is claimed: the screen switcher behind the panel would otherwise act on it too
// (on the main menu, open the exit dialog as the panel closes).
void BackClickedResponse::update() {
    if (!engine::Input::getKeyDown(engine::KeyCode::Escape) || UIScreensHandler::escapeConsumed())
        return;
    UIScreensHandler::consumeEscape();
    gameObject()->setActive(false);
}
