/*
 * Turns small requests from screens into calls on the sound controller, the screen handler, the
 * platform and the input system, holding no state of its own. A dialog can look up its action with
 * linkFor() and hand the result to openLink(), which logs under the caller's name when the
 * platform does not open it.
 */
#include "game/services/ServiceCalls.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "game/data/Constants.h"
#include "game/data/GameController.h"
#include "game/frontend/UIScreensHandler.h"
#include "game/stage/SoundController.h"

void ServiceCalls::playClick() {
    if (auto* s = GameController::Instance()->soundController.get()) s->PlayButtonClick();
}

void ServiceCalls::showScreen(int id, const char* caller) {
    UIScreensHandler::show(id, caller);
}

void ServiceCalls::openLink(const std::string& link, const char* caller) {
    if (!engine::Platform::openUrl(link))
        engine::Log::info(std::string(caller) + " :: no link to open");
}

std::string ServiceCalls::linkFor(const std::string& action) {
    if (action == "RateUs") return Constants::RATE_US_LINK();
    if (action == "MoreGames") return Constants::MORE_GAMES_LINK();
    if (action == "Game1") return Constants::HOT_GAME_LINK1();
    if (action == "Game2") return Constants::HOT_GAME_LINK2();
    if (action == "Game3") return Constants::HOT_GAME_LINK3();
    return {};
}

bool ServiceCalls::takeEscape() {
    // Both tests must pass before the key is claimed; a second caller in the same frame then finds
    // it consumed and gets false.
    if (!engine::Input::getKeyDown(engine::KeyCode::Escape) || UIScreensHandler::escapeConsumed())
        return false;
    UIScreensHandler::consumeEscape();
    return true;
}
