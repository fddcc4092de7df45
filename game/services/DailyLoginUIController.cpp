/*
 * Runs the spin wheel panel: it starts spins, charges for them and pays the prizes. Enabling the
 * panel copies the wallet's spin count into spinsAvailable, which together with the manager's
 * free-spin flag drives the buttons and the counter. A bought spin is charged when it starts,
 * while a regular one is charged in spinComplete. That method then pays the prize through
 * showRewardPopUp and refreshes the panel.
 */
#include "game/services/DailyLoginUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/services/AchievementsManager.h"
#include "game/services/DailyLoginManager.h"
#include "game/services/DailyRewards.h"

namespace {

StoreManager* wallet() {
    return GameController::Instance()->storeManager.get();
}

}  // namespace

void DailyLoginUIController::bind(engine::ClassInfo<DailyLoginUIController>& c) {
    c.field("refBonus", &DailyLoginUIController::refBonus)
        .field("playBtn", &DailyLoginUIController::playBtn)
        .field("buyspinBtn", &DailyLoginUIController::buyspinBtn)
        .field("rewardPanel", &DailyLoginUIController::rewardPanel)
        .field("rewardText", &DailyLoginUIController::rewardText)
        .field("spinsCountText", &DailyLoginUIController::spinsCountText)
        .field("spinsAvailable", &DailyLoginUIController::spinsAvailable)
        .method("ButtonPressed", &DailyLoginUIController::ButtonPressed)
        .method("checkAndSpin", &DailyLoginUIController::checkAndSpin)
        .method("showRewardPopUp", &DailyLoginUIController::showRewardPopUp)
        .method("rewardOK", &DailyLoginUIController::rewardOK);
}

bool DailyLoginUIController::freeSpinAvailable() const {
    auto* m = GameController::Instance()->dailyLoginManager.get();
    return m && m->isSpinAvailable;
}

void DailyLoginUIController::setButtons(bool play, bool buy) {
    if (playBtn) playBtn->setInteractable(play);
    if (buyspinBtn) buyspinBtn->setInteractable(buy);
}

// Buying stays enabled whatever the wallet holds, because checkAndSpin does the price check
// itself.
void DailyLoginUIController::refreshButtons() {
    setButtons(freeSpinAvailable() || spinsAvailable > 0, true);
}

void DailyLoginUIController::showCount() {
    if (!spinsCountText) return;
    // The free spin is counted with the tokens: 2 tokens plus a free spin show as "X 3".
    int shown = spinsAvailable + (freeSpinAvailable() ? 1 : 0);
    spinsCountText->setLocalized("X {0}", {std::to_string(shown)});
}

void DailyLoginUIController::onEnable() {
    spinsAvailable = wallet() ? wallet()->GetTotalSpins() : 0;
    refreshButtons();
    showCount();
}

// Leaving mid-spin (Exit, Back, Escape) pays the prize already chosen, so the gold or the
// spin paid for it is never lost; its message waits on the wheel for the next visit.
void DailyLoginUIController::onDisable() {
    // A wheel at rest is skipped, so closing the panel after a finished spin does not pay its
    // prize again.
    if (refBonus && refBonus->spinning()) {
        refBonus->settle();
        spinComplete(refBonus->id, refBonus->isRegularSpin);
    }
    // Raised after the settling above, so the update follows any payment made there.
    DailyRewards::raiseUiUpdate();
}

void DailyLoginUIController::ButtonPressed(const std::string& action) {
    if (action == "Exit") {
        DailyRewards::showScreen(0, "DailyLoginUIController :: ButtonPressed");
    } else if (action == "Play") {
        if (!freeSpinAvailable() && spinsAvailable <= 0) return;  // Play is not usable then
        // Both buttons stay locked while the wheel turns, which keeps a second spin from starting;
        // spinComplete unlocks them through refreshButtons.
        setButtons(false, false);
        if (refBonus) refBonus->ChoiceRandom(true);
    } else if (action == "buySpin") {
        checkAndSpin();
    }
}

void DailyLoginUIController::checkAndSpin() {
    StoreManager* w = wallet();
    // With a price of 3, a wallet holding 2 coins gets the click sound and nothing else.
    if (!w || w->GetTotalCoinsCount() < spinPrice) {
        DailyRewards::playClickSound();
        return;
    }
    // False marks the spin as bought, so spinComplete takes neither a token nor the free spin on
    // top of the coins.
    if (refBonus) refBonus->ChoiceRandom(false);
    setButtons(false, false);
    w->consumeCoins(spinPrice);
    DailyRewards::raiseUiUpdate();
    DailyRewards::playClickSound();
}

void DailyLoginUIController::spinComplete(int choice, bool val) {
    if (val) {
        // Tokens go before the free spin. With 2 tokens and a free spin waiting, this spin takes a
        // token and leaves the free one; once spinsAvailable is 0, the free spin is used and
        // UpdateNextDay clears the manager's flag.
        if (spinsAvailable <= 0) {
            if (auto* m = GameController::Instance()->dailyLoginManager.get()) m->UpdateNextDay();
            if (auto* a = GameController::Instance()->achievementManager.get())
                a->updateAchievement(3);
        } else if (StoreManager* w = wallet()) {
            w->consumeSpin();
            spinsAvailable = w->GetTotalSpins();
        }
    }
    showRewardPopUp(choice);
    // A prize of one more spin counts at once, not only on the next visit.
    if (StoreManager* w = wallet()) spinsAvailable = w->GetTotalSpins();
    // These come last because both read the spin count and the free-spin flag as the charge and
    // the prize left them.
    refreshButtons();
    showCount();
}

// The prize is paid here, before the player confirms the message. An id outside 1 to 8 pays
// nothing and keeps the previous text, though the panel still opens.
void DailyLoginUIController::showRewardPopUp(int id) {
    StoreManager* w = wallet();
    std::string text, amount;
    switch (id) {
        case 1:
            text = "You have got {0} cash";
            amount = "300";
            if (w) w->addCash(300);
            break;
        case 2:
            text = "You have got a shield";
            if (w) w->setArmourPurchased(0);
            break;
        case 3:
            text = "You have got {0} cash";
            amount = "500";
            if (w) w->addCash(500);
            break;
        case 4:
            text = "You have got {0} MediKits";
            amount = "3";
            if (w) w->GiveMediPack(3);
            break;
        case 5:
            text = "You have got {0} MediKits";
            amount = "2";
            if (w) w->GiveMediPack(2);
            break;
        case 6:
            text = "You have got free spin";
            if (w) w->addSpins(1);
            break;
        case 7:
            text = "You have got {0} golds";
            amount = "5";
            if (w) w->addCoins(5);
            break;
        case 8:
            text = "You have got {0} golds";
            amount = "10";
            if (w) w->addCoins(10);
            break;
        default:
            break;
    }
    // The phrase and the amount are passed apart, so the 300 and 500 cash prizes share one phrase.
    // Phrases without {0} go with an empty amount.
    if (!text.empty() && rewardText) rewardText->setLocalized(text, {amount});
    DailyRewards::setActive(rewardPanel.get(), true);
}

// Nothing is paid here, since showRewardPopUp has done that already; this closes the message,
// plays the claim sound and raises the UI update.
void DailyLoginUIController::rewardOK() {
    DailyRewards::setActive(rewardPanel.get(), false);
    DailyRewards::playClaimSound();
    DailyRewards::raiseUiUpdate();
}
