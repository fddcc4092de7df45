/*
 * Switches menu screens and decides where Back and Escape lead. Both look up a target from the
 * current screen and end in setScreen, which also updates the top bar. A shared frame number
 * records who handled Escape, so one press causes one step. Components claim the key during
 * update, and this class reads it in lateUpdate.
 */
#include "game/frontend/UIScreensHandler.h"

#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/data/GameController.h"
#include "game/frontend/TopBarUiController.h"
#include "game/hud/HudSounds.h"
#include "game/stage/ScreenFader.h"
#include "game/stage/SoundController.h"

namespace {
// Returns a reference to a single static slot, so consumeEscape writes the same value that
// escapeConsumed reads, whichever object calls them.
int64_t& escapeFrame() {
    static int64_t frame = -1;
    return frame;
}
}  // namespace

void UIScreensHandler::bind(engine::ClassInfo<UIScreensHandler>& c) {
    c.field("allScreens", &UIScreensHandler::allScreens)
        .field("screenId", &UIScreensHandler::screenId)
        .field("screenFader", &UIScreensHandler::screenFader)
        .method("setScreen", &UIScreensHandler::setScreen)
        .method("BackPressed", &UIScreensHandler::BackPressed);
}

engine::GameObject* UIScreensHandler::screen(int id) const {
    if (id < 0 || id >= int(allScreens.size())) return nullptr;
    return allScreens[size_t(id)].get();
}

void UIScreensHandler::setScreen(int id) {
    // Looked up before anything is hidden, so a bad id cannot leave the menu without a screen.
    engine::GameObject* next = screen(id);
    if (!next) {
        engine::Log::warning("UIScreensHandler :: setScreen : no screen " + std::to_string(id));
        return;
    }
    if (screenFader) screenFader->gameObject()->setActive(true);
    if (engine::GameObject* current = screen(screenId)) current->setActive(false);
    screenId = id;
    next->setActive(true);
    if (auto* bar = engine::findObjectOfType<TopBarUiController>())
        bar->showBtnAccordingToScreen(screenId);
}

// Repeated Back from the store walks 6, 2, 1, 0 and then 4.
int UIScreensHandler::backTarget(int current, int id) {
    switch (current) {
        case 0:
            return 4;
        case 1:
            return 0;
        case 2:
            return 1;
        case 6:
            return 2;
        default:
            return id;
    }
}

// Differs from Back: stages (2) jump straight to 0 instead of 1, and screens without a case, such
// as 5 and 8, stay put.
int UIScreensHandler::escapeTarget(int current) {
    switch (current) {
        case 0:
            return 4;
        case 1:
        case 2:
        case 3:
        case 4:
        case 7:
        case 9:
        case 10:
        case 13:
            return 0;
        case 6:
            return 2;
        default:
            return -1;
    }
}

void UIScreensHandler::BackPressed(int id) {
    setScreen(backTarget(screenId, id));
}

bool UIScreensHandler::show(int id, const char* caller) {
    auto* switcher = engine::findObjectOfType<UIScreensHandler>();
    if (!switcher) {
        engine::Log::info(std::string(caller) + " : no screen switcher in the scene");
        return false;
    }
    switcher->setScreen(id);
    return true;
}

// The claim needs no reset: once the frame count moves on, the comparison fails.
void UIScreensHandler::consumeEscape() {
    escapeFrame() = engine::Time::frameCount();
}

bool UIScreensHandler::escapeConsumed() {
    return escapeFrame() == engine::Time::frameCount();
}

void UIScreensHandler::start() {
    if (auto* sounds = GameController::Instance()->soundController.get())
        sounds->PlayMainMenuMusic();
}

void UIScreensHandler::lateUpdate() {
    if (!engine::Input::getKeyDown(engine::KeyCode::Escape) || escapeConsumed()) return;
    // Claimed even if the screen has no Escape target.
    consumeEscape();
    HudSounds::buttonClick();
    int target = escapeTarget(screenId);
    if (target >= 0) setScreen(target);
}
