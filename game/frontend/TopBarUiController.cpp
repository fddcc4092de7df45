/*
 * Keeps the top bar's balances current and passes its button presses on. Balances are read afresh
 * from the StoreManager at start and on the UIUpdate event, so no amounts are stored here. Buttons
 * arrive as action names in ButtonClicks, while the screen switcher calls in the other direction
 * to choose between Back and Exit. The video offer runs from WatchVideo to OnFinished, which pays
 * and then congratulates.
 */
#include "game/frontend/TopBarUiController.h"

#include "engine/core/Engine.h"
#include "engine/core/RefField.h"
#include "game/data/Constants.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/frontend/FreeCashVideo.h"
#include "game/frontend/MenuLinks.h"
#include "game/frontend/UIScreensHandler.h"
#include "game/hud/HudSounds.h"
#include "game/hud/NamedCalls.h"
#include "game/hud/RewardedVideo.h"
#include "game/stage/EventManager.h"

void TopBarUiController::bind(engine::ClassInfo<TopBarUiController>& c) {
    c.field("exitBtn", &TopBarUiController::exitBtn)
        .field("backBtn", &TopBarUiController::backBtn)
        .field("watchVideoScreen", &TopBarUiController::watchVideoScreen)
        .field("coinsCount", &TopBarUiController::coinsCount)
        .field("cashCount", &TopBarUiController::cashCount)
        .field("xpCount", &TopBarUiController::xpCount)
        .method("ButtonClicks", &TopBarUiController::ButtonClicks)
        .method("showBtnAccordingToScreen", &TopBarUiController::showBtnAccordingToScreen)
        .method("ShowBackBtn", &TopBarUiController::ShowBackBtn)
        .method("ShowExitBtn", &TopBarUiController::ShowExitBtn)
        .method("updateTopBar", &TopBarUiController::updateTopBar)
        .method("ShowWatchScreen", &TopBarUiController::ShowWatchScreen)
        .method("HideWatchScreen", &TopBarUiController::HideWatchScreen)
        .method("WatchVideo", &TopBarUiController::WatchVideo)
        .method("OnFinished", &TopBarUiController::OnFinished)
        .method("InstantiateCongratsWindow", &TopBarUiController::InstantiateCongratsWindow);
}

// The GameController's wallet is preferred over a scene search. A failed lookup is not remembered,
// so the next call tries again.
StoreManager* TopBarUiController::wallet() {
    if (!refStoreManager) {
        refStoreManager = GameController::Instance()->storeManager;
        if (!refStoreManager) refStoreManager = engine::findObjectOfType<StoreManager>();
    }
    return refStoreManager.get();
}

UIScreensHandler* TopBarUiController::switcher() {
    if (!refScreenHandler) refScreenHandler = engine::findObjectOfType<UIScreensHandler>();
    return refScreenHandler.get();
}

void TopBarUiController::start() {
    wallet();
    switcher();
    // Fits the main menu, screen 0; after that, setScreen picks the buttons through
    // showBtnAccordingToScreen.
    ShowBackBtn(false);
    updateTopBar();
}

void TopBarUiController::onEnable() {
    EventManager::UIUpdate.subscribe(this, &TopBarUiController::updateEventCB);
}

void TopBarUiController::onDisable() {
    EventManager::UIUpdate.unsubscribe(this, &TopBarUiController::updateEventCB);
    // WatchVideo gives out a callback that captures `this`, so the bar withdraws from
    // RewardedVideo when it is disabled.
    RewardedVideo::forget(this);
}

// Names are compared exactly, including case; an unknown one does nothing and makes no sound.
void TopBarUiController::ButtonClicks(std::string action) {
    if (action == "RateUs") {
        HudSounds::buttonClick();
        MenuLinks::open(Constants::RATE_US_LINK(), "TopBarUiController");
    } else if (action == "Back") {
        // The 0 is used just for screens without a Back rule: screen 8 goes to 0, but screen 6
        // still goes to 2.
        if (auto* s = switcher()) s->BackPressed(0);
        HudSounds::buttonClick();
    } else if (action == "LeaderBoard" || action == "Achievement") {
        // The game-services component, when the scene has one.
        NamedCalls::toFirst("LeaderBoardController",
                            action == "LeaderBoard" ? "show_leads" : "show_ach");
        HudSounds::buttonClick();
    }
}

void TopBarUiController::showBtnAccordingToScreen(int id) {
    ShowExitBtn(id == 0);
    ShowBackBtn(id != 0);
}

void TopBarUiController::ShowBackBtn(bool show) {
    if (backBtn) backBtn->setActive(show);
}

void TopBarUiController::ShowExitBtn(bool show) {
    if (exitBtn) exitBtn->setActive(show);
}

// Without a wallet the texts keep their last values instead of falling to 0.
void TopBarUiController::updateTopBar() {
    StoreManager* w = wallet();
    if (!w) return;
    if (coinsCount) coinsCount->setText(std::to_string(w->GetTotalCoinsCount()));
    if (cashCount) cashCount->setText(std::to_string(w->GetTotalCashCount()));
    if (xpCount) xpCount->setText(std::to_string(w->GetTotalXPCount()));
}

void TopBarUiController::updateEventCB() {
    updateTopBar();
}

void TopBarUiController::ShowWatchScreen() {
    if (watchVideoScreen) watchVideoScreen->setActive(true);
}

void TopBarUiController::HideWatchScreen() {
    if (watchVideoScreen) watchVideoScreen->setActive(false);
}

void TopBarUiController::WatchVideo() {
    FreeCashVideo::watch(this, [this](int type) { OnFinished(type); }, {2, 1, 3});
    // The offer closes once the request is made and does not wait for OnFinished.
    HideWatchScreen();
}

// The type is ignored: the payment and the congratulations are the same for each value.
void TopBarUiController::OnFinished(int /*type*/) {
    FreeCashVideo::pay(this);
    InstantiateCongratsWindow();
}

void TopBarUiController::InstantiateCongratsWindow() {
    FreeCashVideo::congratulate();
}
