// The HUD's spending: rockets, grenades, the air strike, medipacks and armour paid from the
// wallet or the stage's own stock, rounds bought for cash, and the store and gift panels.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/hud/GiftUIController.h"
#include "game/hud/HudPlayerRegistry.h"
#include "game/hud/HudSounds.h"
#include "game/hud/NamedCalls.h"
#include "game/hud/NewFPSWeaponsUIController.h"
#include "game/hud/UIController.h"
#include "game/hud/UIPopUpManager.h"
#include "game/stage/GameSceneController.h"

using engine::Time;

// ---- what the wallet pays for -------------------------------------------------------------------

void UIController::RocketFired(int refId) {
    if (refId == 1) rocketCounted();
    if (refId == 2) {
        if (HudPlayerRegistry* r = registry()) r->fire(0);
    }
}

void UIController::rocketCounted() {
    StoreManager* w = wallet();
    HudPlayerRegistry* r = registry();
    if (!w || !r) return;
    if (w->GetMissileCount() <= 0) return ShowStorePopUp(0);
    // A tap the launcher refuses (reloading, or too soon after the last) costs nothing.
    if (!r->canFire(0)) return;
    w->GiveMissile(-1);
    r->fire(0);
    setMissileLabel();  // the label shows the wallet, so it follows the spend
}

void UIController::RocketFiredFormLimited() {
    StoreManager* w = wallet();
    HudPlayerRegistry* r = registry();
    if (!w || !r) return;
    int n = w->GetMissileCount();
    int a = r->initialMissileCount();
    if (static_cast<long long>(n) + a <= 0) {
        ShowStorePopUp(0);
    } else if (!r->canFire(0)) {
        // Refused by the launcher (reloading, or too soon after the last): nothing is spent.
    } else if (a <= 0) {
        w->GiveMissile(-1);
        r->fire(0);
    } else {
        r->fire(0);
        r->setInitialMissileCount(a - 1);
    }
    setMissileLabel();
}

void UIController::throwGernade() {
    float now = Time::time();
    if (now - gernadePressTime <= 2) return;
    if (gernadesVal > 0) {
        gernadePressTime = now;
        if (engine::GameObject* a = animator()) a->sendMessage("PlayGernadeAnimation");
        invoke("GernadeFired", 0.5f);
        --gernadesVal;
    }
    setGernadeLabel();
}

void UIController::GernadeFired() {
    if (engine::GameObject* a = animator()) a->sendMessage("ThroughIt");
}

void UIController::airStrike() {
    GameSceneController* s = stage();
    if (s && (s->isGameOver || s->isGameCompleted)) return;
    StoreManager* w = wallet();
    if (!w) return;
    if (w->GetAirStrikeCount() <= 0) {
        ShowStorePopUp(0);
    } else {
        const int before = w->GetAirStrikeCount();
        NamedCalls::toSlot(GameController::Instance()->airStrikeController, "ShowAirstrike");
        // A strike that cannot act (one just called, or none in this stage) spends nothing,
        // and the player is told.
        if (w->GetAirStrikeCount() == before) {
            if (auto* popups = GameController::Instance()->uiPopUpManager.get()) {
                popups->NotEnoughText("Air Strike Not Ready !!!");
            }
        }
    }
    setAirStrikeLabel();
}

void UIController::mediPack() {
    StoreManager* w = wallet();
    if (!w) return;
    if (w->GetMediPackCount() <= 0) {
        if (auto* popups = GameController::Instance()->uiPopUpManager.get()) {
            popups->NotEnoughText("Not Enough Items !!!");
        }
    } else {
        if (GameSceneController* s = stage()) s->RefillHealth();
        HudSounds::storeProduct();
        w->GiveMediPack(-1);
    }
    setMediPackLabel();
}

void UIController::armourPressed() {
    StoreManager* w = wallet();
    if (!w) return;
    showArmourBar();
    show(playerArmourButton, false);
    int index = w->GetSelectedArmour();
    if (GameSceneController* s = stage()) {
        armourVal = s->wearArmour(index);
        setArmourHealth(s->armourHealth);
    }
    w->SetSelectedArmourNone();
    w->consumeArmour(index);
    HudSounds::storeProduct();
}

void UIController::showArmourBar() {
    if (GameSceneController* s = stage()) s->isArmourSelected = true;
    if (!playerArmourSlider) return;
    playerArmourSlider->gameObject()->setActive(true);
    if (engine::GameObject* frame = playerArmourSlider->gameObject()->parentObject()) {
        frame->setActive(true);
    }
}

// ---- rounds for cash ----------------------------------------------------------------------------

void UIController::AddAmmos() {
    auto* panel = engine::findObjectOfType<NewFPSWeaponsUIController>();
    StoreManager* w = wallet();
    if (!panel || !w) return;
    if (w->GetTotalCashCount() <= kAmmoPrice) {
        if (auto* popups = GameController::Instance()->uiPopUpManager.get()) {
            popups->NotEnoughText("Not Enough Cash !!!");
        }
        return;
    }
    // Charged only for rounds that reached a weapon.
    if (!panel->AddAmoos()) {
        return engine::Log::warning("UIController :: AddAmmos : no weapon took the rounds");
    }
    w->consumeCash(kAmmoPrice);
    AlertBullets(false);
}

// ---- the store and gift panels ------------------------------------------------------------------

void UIController::ShowStorePopUp(int) {
    setTimeScale(0);
    show(storePopUpUI, true);
}

void UIController::storePopUpCancel(int) {
    setTimeScale(1);
    show(storePopUpUI, false);
}

void UIController::showStore() {
    show(storeUI, true);
}

void UIController::hideStore() {
    UpdateAllLabels();
    show(storeUI, false);
    setTimeScale(1);
}

void UIController::OpenInApp() {
    setTimeScale(0);
    show(storeUI, true);
    if (storeUI) storeUI->sendMessage("OpenInApp", true);
}

void UIController::GiveGift(int id) {
    setTimeScale(0);
    if (GiftUI) GiftUI->ShowGift(id);
}

void UIController::GiveGiftVideo(int id) {
    setTimeScale(0);
    if (GiftUI) GiftUI->ShowGiftAfterVideo(id);
}

void UIController::GiftCB() {
    setTimeScale(1);
    UpdateAllLabels();
}
