/*
 * Turns named button actions into commands on the player, stage and wallet, and shows the results
 * in bars, labels and panels. Taps arrive mostly through ButtonClicks; the stage calls the show,
 * hide and set methods from the other side. The registry holds the current controller id, and that
 * id picks the one panel of allControllersUI to show, so the id must be set before a panel is
 * switched on. Holding fire is a flag that update() turns into shots, and hiding the controls
 * clears it. Time scale, the wallet and the running stage are shared through GameController and
 * Time, so nearly every step checks for a missing object first.
 */
#include "game/hud/UIController.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/hud/GiftUIController.h"
#include "game/hud/HudPlayerRegistry.h"
#include "game/hud/HudSounds.h"
#include "game/hud/JoystickEnabler.h"
#include "game/hud/LevelDescriptionPanel.h"
#include "game/hud/LevelFailedUI.h"
#include "game/hud/NamedCalls.h"
#include "game/hud/NewFPSWeaponsUIController.h"
#include "game/hud/PlayerSpecificUIControls.h"
#include "game/hud/RunTimePopHandler.h"
#include "game/hud/UIPopUpManager.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/LevelOrganiser.h"
#include "game/stage/StageFind.h"

using engine::Time;

// Ties members to the names that scene data uses, so each string is part of the saved format:
// renaming a member is harmless, while changing its string cuts the link to existing scenes.
void UIController::bind(engine::ClassInfo<UIController>& c) {
    c.field("gernadesVal", &UIController::gernadesVal)
        .field("armourVal", &UIController::armourVal)
        .field("allControllersUI", &UIController::allControllersUI)
        .field("guns", &UIController::guns)
        .field("playerAnimator", &UIController::playerAnimator)
        .field("refNewWeapon", &UIController::refNewWeapon)
        .field("runtimePopUp", &UIController::runtimePopUp)
        .field("GiftUI", &UIController::GiftUI)
        .field("airStrikeCountText", &UIController::airStrikeCountText)
        .field("mediPackCount", &UIController::mediPackCount)
        .field("gernadesCount", &UIController::gernadesCount)
        .field("soldierGrenades", &UIController::soldierGrenades)
        .field("limitedMissilesCountText", &UIController::limitedMissilesCountText)
        .field("levelProgressCount", &UIController::levelProgressCount)
        .field("LevelProgressTotalCount", &UIController::LevelProgressTotalCount)
        .field("lvlNumb", &UIController::lvlNumb)
        .field("gameTime", &UIController::gameTime)
        .field("playerHealthSlider", &UIController::playerHealthSlider)
        .field("playerArmourSlider", &UIController::playerArmourSlider)
        .field("missionStats", &UIController::missionStats)
        .field("playerArmourButton", &UIController::playerArmourButton)
        .field("shotTextBadge", &UIController::shotTextBadge)
        .field("enemyBadge", &UIController::enemyBadge)
        .field("playerDamageEffect", &UIController::playerDamageEffect)
        .field("playerBloodEffect", &UIController::playerBloodEffect)
        .field("loading", &UIController::loading)
        .field("introPanel", &UIController::introPanel)
        .field("withoutIntro", &UIController::withoutIntro)
        .field("descriptionPanel", &UIController::descriptionPanel)
        .field("pauseUI", &UIController::pauseUI)
        .field("storeUI", &UIController::storeUI)
        .field("storePopUpUI", &UIController::storePopUpUI)
        .field("retryUI", &UIController::retryUI)
        .field("levelCompleteUI", &UIController::levelCompleteUI)
        .field("levelFailedUI", &UIController::levelFailedUI)
        .field("fader", &UIController::fader)
        .field("reloadingFiller", &UIController::reloadingFiller)
        .field("reloadingBtn", &UIController::reloadingBtn)
        .field("dangerAlert", &UIController::dangerAlert)
        .field("AddBulletsBtn", &UIController::AddBulletsBtn);
    // Besides button targets, this list holds the names that invoke and invokeRepeating schedule:
    // GernadeFired, disableShotText and playAlertSound. Their strings must stay equal to the ones
    // passed there.
    c.method("ButtonClicks", &UIController::ButtonClicks)
        .method("RocketFired", &UIController::RocketFired)
        .method("RocketFiredFormLimited", &UIController::RocketFiredFormLimited)
        .method("hideDescriptionpanel", &UIController::hideDescriptionpanel)
        .method("MovementTapped", &UIController::MovementTapped)
        .method("crouchTapped", &UIController::crouchTapped)
        .method("AddAmmos", &UIController::AddAmmos)
        .method("DragDown", &UIController::DragDown)
        .method("DragUp", &UIController::DragUp)
        .method("changeController", &UIController::changeController)
        .method("WeaponSwitcher", &UIController::WeaponSwitcher)
        .method("ShowStorePopUp", &UIController::ShowStorePopUp)
        .method("storePopUpCancel", &UIController::storePopUpCancel)
        .method("showStore", &UIController::showStore)
        .method("hideStore", &UIController::hideStore)
        .method("OpenInApp", &UIController::OpenInApp)
        .method("GiveGift", &UIController::GiveGift)
        .method("GiveGiftVideo", &UIController::GiveGiftVideo)
        .method("GiftCB", &UIController::GiftCB)
        .method("updateUIAfterGift", &UIController::updateUIAfterGift)
        .method("GernadeFired", &UIController::GernadeFired)
        .method("disableShotText", &UIController::disableShotText)
        .method("playAlertSound", &UIController::playAlertSound)
        .method("showReloadingBtn", &UIController::showReloadingBtn)
        .method("hideReloadingBtn", &UIController::hideReloadingBtn)
        .method("showReloadingGunFiller", &UIController::showReloadingGunFiller)
        .method("disableBadge", &UIController::disableBadge)
        .method("AlertBullets", &UIController::AlertBullets)
        .method("EnableCurrentControllerUI", &UIController::EnableCurrentControllerUI)
        .method("DisableCurrentControllerUI", &UIController::DisableCurrentControllerUI)
        .method("ShowIntroPanel", &UIController::ShowIntroPanel)
        .method("ShowWithOutIntroPanel", &UIController::ShowWithOutIntroPanel)
        .method("showBloodEffect", &UIController::showBloodEffect)
        .method("UpdateAllLabels", &UIController::UpdateAllLabels);
}

// ---- helpers ---------------------------------------------------------------------------------

void UIController::show(const ObjectRef& go, bool on) {
    // An unset reference is skipped, so a HUD placed without one of its panels still runs through
    // the callers' remaining steps.
    if (go) go->setActive(on);
}

void UIController::setTimeScale(float s) {
    Time::setTimeScale(s, "UIController");
}

// Null when the controller has no store manager yet, so callers test the result. The
// GameController instance itself is taken for granted here and in stage().
StoreManager* UIController::wallet() {
    return GameController::Instance()->storeManager.get();
}

GameSceneController* UIController::stage() const {
    return GameController::Instance()->gameSceneController.get();
}

// Returns the cached registry, or searches the loaded scenes for one. The field is typed as a
// plain component, hence the cast: an unset field and a component of another type both lead to the
// search. May return null.
HudPlayerRegistry* UIController::registry() {
    auto* r = dynamic_cast<HudPlayerRegistry*>(refAllGameControllers.get());
    if (r) return r;
    // The registry may wake after the HUD in the same scene.
    r = StageFind::inScenes<HudPlayerRegistry>();
    refAllGameControllers = StageFind::component(r);
    return r;
}

// Scene data wins; otherwise the first object found with the handler is kept for later calls. Null
// when there is none, in which case the search runs again on the next call.
engine::GameObject* UIController::animator() {
    if (!playerAnimator) playerAnimator = NamedCalls::findWith("PlayerAnimationHandler");
    return playerAnimator.get();
}

// The reference is passed by reference so that an object found by type name is stored in the
// caller's member and the search is not repeated for later messages.
void UIController::sendTo(ObjectRef& ref, const char* typeName, const char* message) {
    if (!ref) ref = NamedCalls::findWith(typeName);
    if (ref) ref->sendMessage(message);
}

// Falls back to 0 without a registry, so the first panel then counts as the current one.
int UIController::currentId() {
    HudPlayerRegistry* r = registry();
    return r ? r->currentControllerId() : 0;
}

// Null for an id without a panel: with three panels, ids 0 to 2 are valid and 3 gives null. An
// empty slot in the list gives null as well.
engine::GameObject* UIController::currentPanel() {
    int id = currentId();
    return id >= 0 && id < int(allControllersUI.size()) ? allControllersUI[id].get() : nullptr;
}

void UIController::setCurrentPanel(bool on) {
    if (engine::GameObject* panel = currentPanel()) panel->setActive(on);
}

// ---- life cycle ------------------------------------------------------------------------------

void UIController::awake() {
    // An early attempt only; registry() searches again if the registry is not awake yet.
    refAllGameControllers = StageFind::component(StageFind::inScenes<HudPlayerRegistry>());
}

void UIController::start() {
    setTimeScale(1);
    // Counts as a press at scene start: throwGernade refuses while two seconds or less have passed
    // since this time, so a grenade thrown at once is ignored.
    gernadePressTime = Time::time();
    // The control panels stay hidden until a controller is chosen, normally when the briefing is
    // closed.
    DisabLeAllControls();
    UpdateAllLabels();
    initialiseUI();
    if (missionStats) missionStats->setFillAmount(0);
    ShowLevelNumb();
}

void UIController::update() {
    // While the soldier's own label is active it is the source of the count, and setGernadeLabel
    // stays out of the way. The text is compared first so that the strip is written only when the
    // number changes.
    if (soldierGrenades && gernadesCount && soldierGrenades->isActiveAndEnabled() &&
        gernadesCount->text() != soldierGrenades->text()) {
        gernadesCount->setText(soldierGrenades->text());
    }
    // Between FireDown and FireUp this asks for a shot every frame.
    if (!isFire) return;
    if (HudPlayerRegistry* r = registry()) r->fire(1);
}

// ---- the router ------------------------------------------------------------------------------

void UIController::ButtonClicks(std::string method) {
    // Names are compared exactly, case included, and an unknown name does nothing. Code here calls
    // the router too: "FireUp" is how the HUD itself stops the firing.
    if (method == "FireDown") {
        isFire = true;
    } else if (method == "FireUp") {
        isFire = false;
    } else if (method == "RocketFired") {
        // Pays a missile from the wallet, unlike "RocketFiredMachine" below, which fires the same
        // slot 0 without touching the wallet.
        rocketCounted();
    } else if (method == "RocketFiredMachine") {
        if (HudPlayerRegistry* r = registry()) r->fire(0);
    } else if (method == "GernadeFired") {
        throwGernade();
    } else if (method == "AirStrike") {
        airStrike();
    } else if (method == "MediPackTapped") {
        mediPack();
    } else if (method == "ArmourPressed") {
        armourPressed();
    } else if (method == "Pause") {
        pause();
    } else if (method == "GunChange") {
        changeGun();
    } else if (method == "SkipIntro") {
        skipIntroPressed();
    } else if (method == "Menu") {
        HudSounds::buttonClick();
        engine::SceneManager::loadScene(kMenuScene);
    }
}

void UIController::pause() {
    GameSceneController* s = stage();
    // Pausing is limited to running play. Before the start or after the end, the pause panel would
    // open over the briefing or a result screen and stop time there.
    if (!s || !s->isGameStarted || s->isGameOver || s->isGameCompleted) return;
    HudSounds::buttonClick();
    ShowPauseUI();
}

void UIController::ShowPauseUI() {
    setTimeScale(0);
    show(pauseUI, true);
}

void UIController::changeGun() {
    int old = gunId;
    // Toggles between two guns: 0 becomes 1 and 1 becomes 0. The range checks let the list hold
    // fewer than two objects, and the animator is told the new id even then.
    gunId = 1 - old;
    if (old >= 0 && old < int(guns.size())) show(guns[old], false);
    if (gunId < int(guns.size())) show(guns[gunId], true);
    if (engine::GameObject* a = animator()) a->sendMessage("enableGun", gunId);
}

void UIController::skipIntroPressed() {
    ShowWithOutIntroPanel();
    if (GameSceneController* s = stage()) s->skipIntro();
    HudSounds::buttonClick();
}

// ---- other buttons ---------------------------------------------------------------------------

void UIController::hideDescriptionpanel() {
    setTimeScale(1);
    // Must run before the joystick step: it sets the stage's controller id, and currentPanel()
    // below looks up the panel by that id. The other way round, the joystick of the previously
    // selected controller would be enabled.
    enableMainControls();
    if (engine::GameObject* panel = currentPanel()) {
        if (auto* j = panel->getComponent<JoystickEnabler>()) j->enableJoystick();
    }
    if (GameSceneController* s = stage()) s->startGame();
    UpdateAllLabels();
    show(descriptionPanel, false);
}

void UIController::enableMainControls() {
    DisabLeAllControls();
    show(introPanel, false);
    HudPlayerRegistry* r = registry();
    if (!r) return;
    // Every controller is switched off before the stage's own one is selected, so two are not left
    // active together.
    r->deactivateAllControllers();
    GameSceneController* s = stage();
    LevelOrganiser* organiser = s ? s->currentLevelMeta.get() : nullptr;
    // A stage without level data plays with controller 0.
    r->setCurrentControllerId(organiser ? organiser->controllerId : 0);
    setCurrentPanel(true);
}

void UIController::MovementTapped(std::string direction) {
    engine::GameObject* mover = NamedCalls::findWith("PlayerMovementController");
    if (!mover) return;
    if (direction == "Left") mover->sendMessage("leftPressed");
    if (direction == "Right") mover->sendMessage("RightPressed");
}

void UIController::crouchTapped() {
    NamedCalls::toFirst("PlayerMovementController", "crouchPressed");
}

// Counts fingers so that lifting one of two does not end the drag. Two down gives 2; the first
// lift leaves 1 and canTouch stays true; the second finds a count below 2, clears canTouch and
// resets to 0.
void UIController::DragDown() {
    ++count;
    GameController::Instance()->canTouch = true;
}

void UIController::DragUp() {
    if (count < 2) {
        GameController::Instance()->canTouch = false;
        // Set to 0 rather than decremented, so a lift without a matching press cannot make the
        // count negative.
        count = 0;
    } else {
        --count;
    }
}

void UIController::changeController() {
    WeaponSwitcher(currentId() + 1);
}

void UIController::WeaponSwitcher(int idToSwitch) {
    DisabLeAllControls();
    HudPlayerRegistry* r = registry();
    if (!r) return;
    // Choosing the controller already in use returns to controller 0. From 0, a call with 2
    // selects 2; a second call with 2 goes back to 0.
    r->setCurrentControllerId(idToSwitch == r->currentControllerId() ? 0 : idToSwitch);
    setCurrentPanel(true);
}

// ---- panels the stage opens ------------------------------------------------------------------

void UIController::showLoading() {
    show(loading, true);
}
void UIController::HideLoading() {
    show(loading, false);
}
void UIController::ShowIntroPanel() {
    show(introPanel, true);
}

void UIController::ShowWithOutIntroPanel() {
    show(introPanel, false);
    show(withoutIntro, true);
}

void UIController::ShowDescriptionPanel(const std::string& text) {
    setTimeScale(1);
    if (descriptionPanel) {
        if (auto* brief = descriptionPanel->getComponent<LevelDescriptionPanel>()) {
            // The text is filled in before the panel is shown, so it never appears with the
            // previous briefing.
            brief->setDescription(text);
        }
    }
    show(descriptionPanel, true);
    // The play controls are hidden beneath the briefing; hideDescriptionpanel brings them back
    // through enableMainControls.
    setCurrentPanel(false);
}

void UIController::showRetryPopUp() {
    show(retryUI, true);
}

void UIController::showCompletePopUp() {
    DisabLeAllControls();
    show(fader, true);
}

void UIController::showFailedPopUp() {
    show(fader, true);
}

void UIController::ShowLevelCompleteUI() {
    DisabLeAllControls();
    if (runtimePopUp) runtimePopUp->gameObject()->setActive(false);
    ButtonClicks("FireUp");
    show(levelCompleteUI, true);
    if (auto* source = getComponent<engine::AudioSource>()) source->stop();
    // The alert repeats on a timer of its own. Stopping the audio source does not end that timer,
    // so without this line it would sound again over the result screen.
    cancelInvoke("playAlertSound");
}

void UIController::ShowLevelFailedUI() {
    DisabLeAllControls();
    if (runtimePopUp) runtimePopUp->gameObject()->setActive(false);
    ButtonClicks("FireUp");
    show(levelFailedUI, true);
    if (auto* source = getComponent<engine::AudioSource>()) source->stop();
    cancelInvoke("playAlertSound");
    if (levelFailedUI) {
        if (auto* failed = levelFailedUI->getComponent<LevelFailedUI>()) {
            // The failure text depends on the mode, so it is chosen anew each time the screen
            // opens.
            failed->setFailedStringAccordingToMode();
        }
    }
}

void UIController::resumeAfterFailure() {
    show(fader, false);
    show(levelFailedUI, false);
    // The controller id is unchanged by the failure screen, so the same panel returns. Firing was
    // stopped when the screen opened and needs a new press; the time scale is not touched here.
    EnableCurrentControllerUI();
}

void UIController::ShowRunTimePopup(int id) {
    if (!runtimePopUp) return;
    // Content first, then activation, so the popup does not appear with its old message. The two
    // overloads below keep the same order.
    runtimePopUp->showPopUp(id);
    runtimePopUp->gameObject()->setActive(true);
}

void UIController::ShowRunTimePopup(const std::string& msg) {
    if (!runtimePopUp) return;
    runtimePopUp->showPopUp(msg);
    runtimePopUp->gameObject()->setActive(true);
}

void UIController::ShowRunTimePopup(const std::string& msg, engine::GameObject* g) {
    if (!runtimePopUp) return;
    runtimePopUp->showPopUp(msg, g);
    runtimePopUp->gameObject()->setActive(true);
}

// ---- bars, labels and badges -----------------------------------------------------------------

void UIController::setTime(const std::string& t, bool) {
    // The alert flag is ignored: a time flagged as urgent is drawn like any other.
    if (gameTime) gameTime->setText(t);
}

void UIController::setHealth(float h) {
    // Health runs from 0 to 100 and the fill from 0 to 1, so 75 fills three quarters of the bar.
    if (playerHealthSlider) playerHealthSlider->setFillAmount(h / 100);
}

void UIController::setArmourHealth(float h) {
    if (!playerArmourSlider) return;
    // A negative value means no armour bar at all, whereas 0 keeps an empty bar on screen.
    if (h < 0) return playerArmourSlider->gameObject()->setActive(false);
    // armourVal is the full bar: with 50 as the scale, 25 left fills half. A scale of 0 gives an
    // empty bar instead of a division by zero.
    playerArmourSlider->setFillAmount(armourVal > 0 ? h / armourVal : 0);
}

// Hides the parent when there is one, so the bar's surroundings go with it. showArmourBar
// therefore has to switch on both the bar and its parent.
void UIController::hideArmourBar() {
    if (!playerArmourSlider) return;
    engine::GameObject* bar = playerArmourSlider->gameObject();
    engine::GameObject* frame = bar->parentObject();
    (frame ? frame : bar)->setActive(false);
}

void UIController::showDamageEffect() {
    sendTo(playerDamageEffect, "PlayerDamageEffect", "Showeffect");
}

void UIController::showBloodEffect() {
    sendTo(playerBloodEffect, "PlayerBloodEffect", "Showeffect");
}

void UIController::setMissionStats(float h) {
    // Already a fraction from 0 to 1, unlike the health value, which is divided by 100.
    if (missionStats) missionStats->setFillAmount(h);
}

void UIController::setMissionStatsCount(int current, int tot) {
    if (levelProgressCount) levelProgressCount->setText(std::to_string(current));
    if (LevelProgressTotalCount) LevelProgressTotalCount->setText("/  " + std::to_string(tot));
}

void UIController::showShotTypeText(const std::string& t) {
    if (!shotTextBadge) return;
    engine::GameObject* badge = shotTextBadge->gameObject();
    engine::GameObject* frame = badge->parentObject() ? badge->parentObject() : badge;
    frame->setActive(true);
    if (auto* label = badge->getComponentInChildren<engine::Text>()) label->setText(t);
    // Restarts the one-second display. With badges at 0 s and 0.8 s, the first timer would hide
    // the second badge at 1.0 s; cancelling it keeps the badge up until 1.8 s.
    cancelInvoke("disableShotText");
    invoke("disableShotText", 1);
    // The enemy badge pops with every kill's badge (it hides itself again); a new kill while
    // it shows pops it again.
    if (enemyBadge) {
        engine::GameObject* e = enemyBadge->gameObject();
        e->setActive(false);
        e->setActive(true);
    }
}

// Has to pick the same object as showShotTypeText, the parent if there is one, or the badge would
// stay on screen.
void UIController::disableShotText() {
    if (!shotTextBadge) return;
    engine::GameObject* badge = shotTextBadge->gameObject();
    (badge->parentObject() ? badge->parentObject() : badge)->setActive(false);
}

void UIController::ShowDangerAlert() {
    show(dangerAlert, true);
    // One alert loop however many animals are in danger.
    cancelInvoke("playAlertSound");
    // The first sound comes at once, then one every 3.5 seconds until HideDangerAlert or a result
    // screen cancels it.
    invokeRepeating("playAlertSound", 0, 3.5f);
}

void UIController::HideDangerAlert() {
    show(dangerAlert, false);
    cancelInvoke("playAlertSound");
}

void UIController::playAlertSound() {
    HudSounds::animalAlert();
}

void UIController::EnableCurrentControllerUI() {
    setCurrentPanel(true);
}
void UIController::DisableCurrentControllerUI() {
    setCurrentPanel(false);
}

// The joystick can sit in two places, the current controller's panel and the newer weapons panel,
// so both are told; either may be missing.
void UIController::ShowCurrentControllerJoystick(bool showIt) {
    if (engine::GameObject* panel = currentPanel()) {
        if (auto* controls = panel->getComponent<PlayerSpecificUIControls>()) {
            controls->showJoystick(showIt);
        }
    }
    if (refNewWeapon) refNewWeapon->ShowJoystick(showIt);
}

void UIController::AlertBullets(bool alert) {
    show(AddBulletsBtn, alert);
    // The weapons call this every frame while empty; the voice is said once per alert.
    if (alert && !bulletsAlerted_) HudSounds::voice(8);
    // Remembering the last state makes the voice ready again once the alert is withdrawn, as
    // AddAmmos does after a purchase.
    bulletsAlerted_ = alert;
}

void UIController::DisabLeAllControls() {
    for (auto& panel : allControllersUI) show(panel, false);
    // A hidden fire button may never report its release. Without this, isFire would stay set and
    // update() would go on firing with no controls on screen.
    ButtonClicks("FireUp");
}

// Reads the counts afresh instead of adjusting them, so it can be called after any change to the
// wallet, such as closing the store or receiving a gift.
void UIController::UpdateAllLabels() {
    setAirStrikeLabel();
    setMediPackLabel();
    setMissileLabel();
    setGernadeLabel();
    initialiseUI();
}

void UIController::setAirStrikeLabel() {
    if (airStrikeCountText && wallet()) {
        airStrikeCountText->setText(std::to_string(wallet()->GetAirStrikeCount()));
    }
}

void UIController::setMediPackLabel() {
    if (mediPackCount && wallet())
        mediPackCount->setText(std::to_string(wallet()->GetMediPackCount()));
}

void UIController::setMissileLabel() {
    if (!limitedMissilesCountText || !wallet()) return;
    HudPlayerRegistry* r = registry();
    // Both counts come from the store and the stage data; their sum must not wrap.
    long long free = r ? r->initialMissileCount() : 0;
    // The sum is made in 64 bits because free is a long long, then limited to the int range. With
    // 32-bit ints, 2147483647 in the wallet plus 5 free missiles shows 2147483647 instead of a
    // negative number.
    long long total =
        std::clamp<long long>(wallet()->GetMissileCount() + free, std::numeric_limits<int>::min(),
                              std::numeric_limits<int>::max());
    limitedMissilesCountText->setText(std::to_string(total));
}

void UIController::setGernadeLabel() {
    // Keeps the stage's own stock from being shown, or counted from, below zero.
    if (gernadesVal < 0) gernadesVal = 0;
    if (soldierGrenades && soldierGrenades->isActiveAndEnabled()) return;  // update() shows his
    if (gernadesCount) gernadesCount->setText(std::to_string(gernadesVal));
}

void UIController::initialiseUI() {
    StoreManager* w = wallet();
    // A missing wallet is treated like no selected armour: both give -1.
    int index = w ? w->GetSelectedArmour() : -1;
    // Armour put on in this stage no longer counts as equipped, but it is still worn.
    GameSceneController* s = stage();
    // Runs on every label refresh, so the bar must be left alone while armour is worn; otherwise a
    // store visit would hide it.
    if (!s || !s->isArmourSelected) hideArmourBar();
    // With nothing selected, the armour button and the bar's scale keep their present state.
    if (index == -1) return;
    show(playerArmourButton, true);
    // The bar's scale is the armour being worn until it is used up.
    if (s && s->isArmourSelected) return;
    // Only indices 0 to 3 that also exist in the pack list set the scale; for others armourVal
    // keeps its former value.
    if (index >= 0 && index <= 3 && w && index < int(w->armourPackItemCount.size())) {
        armourVal = float(w->armourPackItemCount[index]);
    }
}

void UIController::ShowLevelNumb() {
    if (lvlNumb)
        lvlNumb->setText(" #  " + std::to_string(GameController::Instance()->SelectedLevel));
}

void UIController::showReloadingBtn() {
    show(reloadingBtn, true);
}
void UIController::hideReloadingBtn() {
    show(reloadingBtn, false);
}
void UIController::showReloadingGunFiller() {
    show(reloadingFiller, true);
}

void UIController::disableBadge() {
    if (enemyBadge) enemyBadge->gameObject()->setActive(false);
}
