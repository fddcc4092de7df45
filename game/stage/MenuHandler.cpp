/*
 * Starts the level's load on request and mirrors its progress in a fill bar, which update()
 * refreshes each frame while Init is set.
 */
#include "game/stage/MenuHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

void MenuHandler::bind(engine::ClassInfo<MenuHandler>& c) {
    c.field("MainMenuObj", &MenuHandler::MainMenuObj)
        .field("filler", &MenuHandler::filler)
        .field("Init", &MenuHandler::Init)
        .method("StartController", &MenuHandler::StartController);
}

void MenuHandler::update() {
    if (engine::Input::getKeyUp(engine::KeyCode::Escape)) {
        // The platform layer has no quit call yet; the request is logged.
        engine::Log::info("MenuHandler :: update : quit requested");
    }
    if (Init && filler) filler->setFillAmount(Init->getProgress());
}

void MenuHandler::StartController() {
    // Replaces whatever Init held; when the search finds nothing it becomes null, and update()
    // then leaves the bar alone.
    Init = engine::Ref<Initializer>(engine::findObjectOfType<Initializer>());
    if (Init) Init->Initialize();
}
