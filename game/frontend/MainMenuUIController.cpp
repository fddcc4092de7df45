/*
 * Runs the main menu: a button sends its action name to ButtonClick, which switches screens
 * through UIScreensHandler, loads a scene or starts the free-cash video. Enabling the screen
 * resets the shared shopOpened flag, redraws the language choice and schedules the rating offer;
 * the first enabling also restores the time scale and schedules the banner and, if not yet
 * rewarded, the free-cash panel. The video path runs from WatchVideo through its callback
 * OnFinished, which pays and then congratulates.
 */
#include "game/frontend/MainMenuUIController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "game/data/Constants.h"
#include "game/data/GameController.h"
#include "game/frontend/FreeCashVideo.h"
#include "game/frontend/LanguageTable.h"
#include "game/frontend/MenuLinks.h"
#include "game/frontend/UIScreensHandler.h"
#include "game/hud/HudSounds.h"
#include "game/hud/NamedCalls.h"
#include "game/hud/RewardedVideo.h"
#include "game/stage/LoadingGamePlay.h"

namespace {
void screen(int id) {
    UIScreensHandler::show(id, "MainMenuUIController");
}
void click() {
    HudSounds::buttonClick();
}
}  // namespace

// The strings given to invoke and cancelInvoke below match names registered here (ShowRateUs,
// showBanner, ShowFreeCashScreen), so a rename has to change both places.
void MainMenuUIController::bind(engine::ClassInfo<MainMenuUIController>& c) {
    c.field("clickClip", &MainMenuUIController::clickClip)
        .field("freeCashScreen", &MainMenuUIController::freeCashScreen)
        .field("watchVideoScreen", &MainMenuUIController::watchVideoScreen)
        .field("loadingGamePlay", &MainMenuUIController::loadingGamePlay)
        .field("Language", &MainMenuUIController::Language)
        .field("dropdown", &MainMenuUIController::dropdown)
        .field("change", &MainMenuUIController::change)
        .method("ButtonClick", &MainMenuUIController::ButtonClick)
        .method("Play", &MainMenuUIController::Play)
        .method("ExitPressed", &MainMenuUIController::ExitPressed)
        .method("ratePressed", &MainMenuUIController::ratePressed)
        .method("moreGamesPressed", &MainMenuUIController::moreGamesPressed)
        .method("settingPressed", &MainMenuUIController::settingPressed)
        .method("InfosPressed", &MainMenuUIController::InfosPressed)
        .method("ShowWatchScreen", &MainMenuUIController::ShowWatchScreen)
        .method("HideWatchScreen", &MainMenuUIController::HideWatchScreen)
        .method("WatchVideo", &MainMenuUIController::WatchVideo)
        .method("OnFinished", &MainMenuUIController::OnFinished)
        .method("InstantiateCongratsWindow", &MainMenuUIController::InstantiateCongratsWindow)
        .method("FuctionDropdown", &MainMenuUIController::FuctionDropdown)
        .method("setLanguage", &MainMenuUIController::setLanguage)
        .method("ShowRateUs", &MainMenuUIController::ShowRateUs)
        .method("showBanner", &MainMenuUIController::showBanner)
        .method("ShowFreeCashScreen", &MainMenuUIController::ShowFreeCashScreen);
}

void MainMenuUIController::onEnable() {
    // The screen is enabled again when the player comes back to it; enabledOnce_ keeps the banner
    // and the free-cash panel from being scheduled on later visits.
    if (!enabledOnce_) {
        enabledOnce_ = true;
        engine::Time::setTimeScale(1, "MainMenuUIController");
        invoke("showBanner", 2.f);
        if (engine::Prefs::getInt("freeCashRewarded", 0) == 0) invoke("ShowFreeCashScreen", 1.5f);
    }
    // Cleared on every visit, so that a StoreInApp press from an earlier one does not carry over
    // to a store opened another way.
    GameController::Instance()->shopOpened = false;
    invoke("ShowRateUs", 1.5f);
    engine::Localization::refresh();
    setLanguage();
}

// The rate-us offer is for a visit to this screen: left before it comes, it does not come.
void MainMenuUIController::onDisable() {
    // The banner and free-cash calls stay pending: they are scheduled once per object, and
    // cancelling them here would lose them for good, as enabledOnce_ is already set.
    cancelInvoke("ShowRateUs");
}

// Action names are matched exactly, including case; an unknown one does nothing and makes no
// sound.
void MainMenuUIController::ButtonClick(std::string act) {
    if (act == "Play") {
        click();
        screen(1);
    } else if (act == "Settings") {
        screen(3);
        click();
    } else if (act == "Exit") {
        ExitPressed();
        click();
    } else if (act == "StoreInApp") {
        // Set before the switch, because StoreUIController::onEnable reads the flag to hide its
        // Continue button and then clears it.
        GameController::Instance()->shopOpened = true;
        screen(6);
        click();
    } else if (act == "Store") {
        engine::SceneManager::loadScene("Store");
        click();
    } else if (act == "Weapon") {
        screen(8);
        click();
    } else if (act == "DailyLogin") {
        screen(9);
        click();
    } else if (act == "DailyTask") {
        screen(10);
        click();
    } else if (act == "WatchVideoOk") {
        screen(0);
        click();
    } else if (act == "WatchVideo") {
        WatchVideo();
    }
}

void MainMenuUIController::Play() {
    screen(1);
}

void MainMenuUIController::ExitPressed() {
    click();
    screen(4);
}

void MainMenuUIController::ratePressed() {
    MenuLinks::open(Constants::RATE_US_LINK(), "MainMenuUIController");
}

void MainMenuUIController::moreGamesPressed() {
    click();
    MenuLinks::open(Constants::MORE_GAMES_LINK(), "MainMenuUIController");
}

// Needs both a clip and an AudioSource on this object; if either is missing the button stays
// silent.
void MainMenuUIController::playOwnClick() {
    if (!clickClip) return;
    if (auto* source = getComponent<engine::AudioSource>()) source->playOneShot(clickClip);
}

void MainMenuUIController::settingPressed() {
    playOwnClick();
}

void MainMenuUIController::InfosPressed() {
    playOwnClick();
}

void MainMenuUIController::ShowWatchScreen() {
    if (watchVideoScreen) watchVideoScreen->setActive(true);
}

void MainMenuUIController::HideWatchScreen() {
    if (watchVideoScreen) watchVideoScreen->setActive(false);
}

void MainMenuUIController::WatchVideo() {
    FreeCashVideo::watch(this, [this](int type) { OnFinished(type); }, {1, 2});
    // Hiding the panel does not wait for the outcome; the payment does, as it comes through the
    // callback.
    HideWatchScreen();
}

// Every call pays, whatever the type, so it must be reached once per finished video.
void MainMenuUIController::OnFinished(int /*type*/) {
    FreeCashVideo::pay(this);
    InstantiateCongratsWindow();
}

void MainMenuUIController::InstantiateCongratsWindow() {
    FreeCashVideo::congratulate();
}

void MainMenuUIController::FuctionDropdown(int value) {
    // The index is kept even when LanguageTable returns nothing for it; Language then keeps its
    // last value.
    change = value;
    std::string chosen = LanguageTable::choose(value);
    if (!chosen.empty()) Language = chosen;
}

void MainMenuUIController::setLanguage() {
    change = LanguageTable::storedIndex();
    // Set without notification, because an ordinary value change would come back through
    // FuctionDropdown and choose the language again.
    if (dropdown) dropdown->setValueWithoutNotify(change);
}

// The dialog goes inside this screen, so it can only ever cover the main menu: another screen
// never opens under it, and it waits here while the player is elsewhere.
void MainMenuUIController::ShowRateUs() {
    if (!gameObject()->activeInHierarchy()) return;
    engine::Ref<engine::GameObject> where(gameObject());
    NamedCalls::toSlot(GameController::Instance()->rateUsController, "showWindow", where);
}

void MainMenuUIController::showBanner() {
    NamedCalls::toSlot(GameController::Instance()->adsManager, "ShowBanner", std::string("AdMob"));
}

void MainMenuUIController::ShowFreeCashScreen() {
    if (freeCashScreen) freeCashScreen->setActive(true);
}
