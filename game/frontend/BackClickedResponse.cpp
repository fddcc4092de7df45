/*
 * Deactivates its own object on the frame Escape goes down.
 */
#include "game/frontend/BackClickedResponse.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

void BackClickedResponse::update() {
    if (engine::Input::getKeyDown(engine::KeyCode::Escape)) gameObject()->setActive(false);
}
