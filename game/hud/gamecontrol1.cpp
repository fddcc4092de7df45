/*
 * Polls the "Quit" button every frame to request the end of the game, and binds restart by name so
 * it can be called to load the "corridors" scene.
 */
#include "game/hud/gamecontrol1.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"

void gamecontrol1::bind(engine::ClassInfo<gamecontrol1>& c) {
    c.method("restart", &gamecontrol1::restart);
}

void gamecontrol1::update() {
    if (engine::Input::getButtonDown("Quit")) engine::Platform::requestQuit();
}

void gamecontrol1::restart() {
    engine::SceneManager::loadScene("corridors");
}
