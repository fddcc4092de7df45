/*
 * Sends the game's name, a fixed subject and the store link to the platform's share call, and
 * shows a message when that call returns false. CallToShare() is the method bound for scene use;
 * CallShare() is static and can be used without a component.
 */
#include "game/services/Share.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/data/Constants.h"
#include "game/data/GameController.h"
#include "game/hud/UIPopUpManager.h"

void Share::bind(engine::ClassInfo<Share>& c) {
    c.field("title", &Share::title)
        .field("content", &Share::content)
        .method("CallToShare", &Share::CallToShare);
}

void Share::start() {
    title = Constants::GAME_NAME();
    content = Constants::RATE_US_LINK();
    if (engine::Platform::isAndroid()) engine::Log::info("sharePluginClass is not null");
}

// Goes through the platform layer, which is there on every build.
void Share::CallShare(std::string handline, std::string subject, std::string text) {
    engine::Log::info("share call start");
    const bool taken =
        engine::Platform::share({std::move(handline), std::move(subject), std::move(text)});
    engine::Log::info("share call end");
    if (taken) return;
    // Nothing would happen on screen otherwise: the tap would look lost.
    if (UIPopUpManager* popups = GameController::Instance()->uiPopUpManager.get())
        popups->NotEnoughText(kNoShareText);
    else
        engine::Log::warning("Share :: " + std::string(kNoShareText));
}

void Share::CallToShare() {
    // These assignments replace whatever a scene file put in the fields, and the call below takes
    // the constants directly.
    title = Constants::GAME_NAME();
    content = Constants::RATE_US_LINK();
    CallShare(Constants::GAME_NAME(), kSubject, Constants::RATE_US_LINK());
}
