/*
 * Shows a run of bonus days starting at the manager's current one and pays that day when it is
 * collected. Enabling the panel copies the day from the manager and fills the cells. Collecting
 * looks the copied day up again, pays its non-zero rewards, has the manager move on and then
 * refills the cells. The manager's bonusReady flag decides whether a collection pays at all.
 */
#include "game/services/DailyBonusUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/hud/UIPopUpManager.h"
#include "game/services/DailyRewards.h"

#if __has_include("game/services/RewardpopupUIController.h")
#include "game/services/RewardpopupUIController.h"
#define DAILY_HAS_REWARD_POPUP 1
#endif

namespace {

// The order follows the slots of the reward list, because CollectReward passes the slot index
// straight in as the kind. Reordering these would pay the wrong currency.
enum Kind { Cash, Gold, MediPacks, Spins };

void pay(StoreManager* wallet, int kind, int value) {
    if (!wallet) return;
    switch (kind) {
        case Cash:
            wallet->addCash(value);
            break;
        case Gold:
            wallet->addCoins(value);
            break;
        case MediPacks:
            wallet->GiveMediPack(value);
            break;
        case Spins:
            wallet->addSpins(value);
            break;
        default:
            break;
    }
}

}  // namespace

void DailyBonusUIController::bind(engine::ClassInfo<DailyBonusUIController>& c) {
    c.field("listOfItemUI", &DailyBonusUIController::listOfItemUI)
        .field("currentDay", &DailyBonusUIController::currentDay)
        .field("dailyBonusManager", &DailyBonusUIController::dailyBonusManager)
#ifdef DAILY_HAS_REWARD_POPUP
        .field("rewardClaimUI", &DailyBonusUIController::rewardClaimUI)
#endif
        .field("rewardImages", &DailyBonusUIController::rewardImages)
        .method("initialiseItems", &DailyBonusUIController::initialiseItems)
        .method("CollectReward", &DailyBonusUIController::CollectReward);
}

void DailyBonusUIController::onEnable() {
    initialiseItems();
}

void DailyBonusUIController::onDisable() {
    DailyRewards::hideRewardPopup(rewardClaimUI);
}

void DailyBonusUIController::initialiseItems() {
    dailyBonusManager = GameController::Instance()->dailyBonusManager;
    if (!dailyBonusManager) return;
    currentDay = dailyBonusManager->currentDay;
    // Cell i shows day currentDay + i, so on day 3 the first two cells get days 3 and 4. The
    // lookup result needs no check here, since setData accepts null.
    for (size_t i = 0; i < listOfItemUI.size(); ++i) {
        if (listOfItemUI[i])
            listOfItemUI[i]->setData(dailyBonusManager->getItemByDay(currentDay + int(i)));
    }
}

void DailyBonusUIController::CollectReward() {
    DailyBonusManager* manager = dailyBonusManager.get();
    const DailyBonusRewardItem* item = manager ? manager->getItemByDay(currentDay) : nullptr;
    if (!item) {
        DailyRewards::showScreen(0, "DailyBonusUIController :: CollectReward");
        return;
    }
    // One collection per due day: without this a second tap pays the same day again. The
    // player is told, not left wondering why the tap did nothing.
    if (!manager->bonusReady) {
        engine::Log::info("VX :: daily bonus already collected");
        if (auto* popups = GameController::Instance()->uiPopUpManager.get())
            popups->NotEnoughText(kNotDueText);
        DailyRewards::showScreen(0, "DailyBonusUIController :: CollectReward");
        return;
    }
    // Paying from a copy keeps the loop independent of the manager's own record while the wallet
    // and popup calls run.
    DailyBonusRewardItem paid = *item;
    StoreManager* wallet = GameController::Instance()->storeManager.get();
    // Slots past the fourth have no kind and are ignored. For {500, 0, 2} the wallet gets 500 cash
    // and 2 medipacks, with one popup call for each.
    for (size_t k = 0; k < paid.reward.size() && k < 4; ++k) {
        int value = paid.reward[k];
        if (value == 0) continue;
        pay(wallet, int(k), value);
        std::string sprite = k < rewardImages.size() ? rewardImages[k] : std::string();
        // The kind is the popup's type too: only cash and gold fly their icon to the counters.
        DailyRewards::showRewardPopup(rewardClaimUI, sprite, int(k), 0);
    }
    // The manager moves on after the payment, and initialiseItems below then re-reads its day for
    // the cells and the next collection.
    manager->UpdateNextDay();
    DailyRewards::playClaimSound();
    DailyRewards::raiseUiUpdate();
    initialiseItems();
}
