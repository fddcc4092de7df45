/*
 * Opens the gift window and hands out the gift. ShowGift sets up the buttons, grants at once and
 * then shows the window, so the player owns the gift before pressing OK. OkPressed only closes the
 * window and tells the HUD.
 */
#include "game/hud/GiftUIController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/hud/UIController.h"

namespace {

void setActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}

}  // namespace

void GiftUIController::bind(engine::ClassInfo<GiftUIController>& c) {
    c.field("text", &GiftUIController::text)
        .field("videoBtn", &GiftUIController::videoBtn)
        .field("okBtn", &GiftUIController::okBtn)
        .field("withVideoBtnsPanel", &GiftUIController::withVideoBtnsPanel)
        .field("normalGiftBtnsPanel", &GiftUIController::normalGiftBtnsPanel)
        .field("defaultId", &GiftUIController::defaultId)
        .field("isVideoBtn", &GiftUIController::isVideoBtn)
        .method("ShowGift", &GiftUIController::ShowGift)
        .method("ShowGiftAfterVideo", &GiftUIController::ShowGiftAfterVideo)
        .method("OkPressed", &GiftUIController::OkPressed);
}

void GiftUIController::ShowGift(int id) {
    setActive(videoBtn, false);
    setActive(okBtn, true);
    setActive(withVideoBtnsPanel, false);
    setActive(normalGiftBtnsPanel, true);
    // Done before the window becomes active, so it opens with the message already in place.
    grant(id);
    gameObject()->setActive(true);
}

// Records the id and opens the window; the wallet is not touched here.
void GiftUIController::ShowGiftAfterVideo(int id) {
    defaultId = id;
    gameObject()->setActive(true);
}

void GiftUIController::OkPressed() {
    gameObject()->setActive(false);
    // With no HUD in the scene the window simply closes.
    if (auto* hud = engine::findObjectOfType<UIController>()) hud->GiftCB();
}

void GiftUIController::say(const std::string& s) {
    if (text) text->setText(s);
}

// Writes the message for the id and, for ids 1, 2, 3 and 5, adds to the wallet. Without a wallet
// the message still appears. An unknown id changes nothing, so the label keeps its old text.
void GiftUIController::grant(int id) {
    StoreManager* wallet = GameController::Instance()->storeManager.get();
    switch (id) {
        case 1:
        case 2:
            say("Congratulation, you have been awarded with an extra Medipack");
            if (wallet) wallet->GiveMediPack(1);
            break;
        case 3:
            say("Congratulation, you have been awarded with 500 Cash");
            if (wallet) wallet->addCash(500);
            break;
        case 4:
        case 6:
            say("Congratulation, Sniper Unlocked!!");
            break;
        case 5: {
            // Drawn once and kept, so the number in the message is the number given.
            int q = engine::Random::range(1, 4);
            say("Congratulation, you have been awarded with " + std::to_string(q) +
                " extra Gernades");
            if (wallet) wallet->GiveGernades(q);
            break;
        }
        case 7:
            say("Congratulation, Rocket Launcher Unlocked!!");
            break;
        default:
            break;
    }
}
