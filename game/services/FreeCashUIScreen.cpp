/*
 * Shows the gift amounts and pays them into the wallet once the player accepts. The amounts are
 * bound fields, so they come from the object's data; start puts them in the message, and
 * OKPressed, reached by the button or from update, pays them and then hides the dialog.
 */
#include "game/services/FreeCashUIScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/services/ServiceCalls.h"
#include "game/stage/EventManager.h"

void FreeCashUIScreen::bind(engine::ClassInfo<FreeCashUIScreen>& c) {
    c.field("cashVal", &FreeCashUIScreen::cashVal)
        .field("goldVal", &FreeCashUIScreen::goldVal)
        .field("text", &FreeCashUIScreen::text)
        .method("OKPressed", &FreeCashUIScreen::OKPressed);
}

// The message is filled once: a cashVal of 500 and a goldVal of 20 read as 500 free Cash and 20
// Gold Coins. Later changes to the fields alter the payment but not this text.
void FreeCashUIScreen::start() {
    if (auto* t = text.get())
        t->setLocalized("You have got {0} free Cash and {1} Gold Coins",
                        {std::to_string(cashVal), std::to_string(goldVal)});
}

// The Escape key pays like OK, and only here.
void FreeCashUIScreen::update() {
    if (ServiceCalls::takeEscape()) OKPressed();
}

// Without a wallet nothing is paid, so the dialog is not marked as done either.
void FreeCashUIScreen::OKPressed() {
    auto* store = GameController::Instance()->storeManager.get();
    if (!store) {
        engine::Log::info("FreeCashUIScreen :: OKPressed : no wallet");
        return;
    }
    store->addCash(cashVal);
    store->addCoins(goldVal);
    // Comes after both payments, so the store display is refreshed with the new balances.
    EventManager::UpdateStoreUI();
    engine::Prefs::setInt(kRewardedKey, 1);
    gameObject()->setActive(false);
}
