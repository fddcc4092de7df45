/*
 * Shows the gun at currentGunId and sells it, or its upgrades, for cash. The arrow and pick
 * handlers change that index and call UpdateUIDetails, which redraws the models, highlight, price,
 * rows and name from the catalogue. A row's button arrives at UpgradePressed, which like
 * GunBuyClicked compares the price with the wallet and either opens the not-enough panel or buys
 * and takes the cash. Both then call afterPurchase to refresh the store displays.
 */
#include "game/frontend/WeaponsUIController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/data/WeaponManagerStore.h"
#include "game/frontend/StoreUIController.h"
#include "game/frontend/UpgradeItemUI.h"
#include "game/hud/HudSounds.h"
#include "game/hud/NamedCalls.h"
#include "game/stage/EventManager.h"

void WeaponsUIController::bind(engine::ClassInfo<WeaponsUIController>& c) {
    c.field("currentGunId", &WeaponsUIController::currentGunId)
        .field("guns", &WeaponsUIController::guns)
        .field("purchaseBtn", &WeaponsUIController::purchaseBtn)
        .field("purchaseCost", &WeaponsUIController::purchaseCost)
        .field("GunName", &WeaponsUIController::GunName)
        .field("upgradeItemsArray", &WeaponsUIController::upgradeItemsArray)
        .field("selectedItem", &WeaponsUIController::selectedItem)
        .method("RightClicked", &WeaponsUIController::RightClicked)
        .method("LeftClicked", &WeaponsUIController::LeftClicked)
        .method("GunClicked", &WeaponsUIController::GunClicked)
        .method("GunBuyClicked", &WeaponsUIController::GunBuyClicked)
        .method("NotEnoughCoins", &WeaponsUIController::NotEnoughCoins)
        .method("setSelectedItem", &WeaponsUIController::setSelectedItem)
        .method("checkIsGunUnlocked", &WeaponsUIController::checkIsGunUnlocked)
        .method("UpdateUIDetails", &WeaponsUIController::UpdateUIDetails);
}

// Looked up on first use and kept in storeManager: the game controller's wallet first, then one
// found in the scene. It can still return null, so callers check it.
StoreManager* WeaponsUIController::wallet() {
    if (!storeManager) storeManager = GameController::Instance()->storeManager;
    if (!storeManager) storeManager = engine::findObjectOfType<StoreManager>();
    return storeManager.get();
}

// The order is the reverse of wallet(): a catalogue in the scene wins over the game controller's.
WeaponManagerStore* WeaponsUIController::catalogue() {
    if (!weaponManager) weaponManager = engine::findObjectOfType<WeaponManagerStore>();
    if (!weaponManager) weaponManager = GameController::Instance()->weaponManager;
    return weaponManager.get();
}

void WeaponsUIController::start() {
    catalogue();
    wallet();
    UpdateUIDetails();
}

void WeaponsUIController::UpdateUIDetails() {
    for (size_t i = 0; i < guns.size(); ++i) {
        if (guns[i]) guns[i]->setActive(int(i) == currentGunId);
    }
    setSelectedItem();  // the pick row's highlight follows the shown gun
    WeaponManagerStore* store = catalogue();
    GunModel* gun = store ? store->GetGunModelWithId(currentGunId) : nullptr;
    // Without a catalogue entry for this index the model and highlight have already changed, while
    // the price, rows and name keep their previous contents.
    if (!gun) return;
    bool unlocked = store->GetIsGunUnlocked(currentGunId);
    if (purchaseBtn) purchaseBtn->setActive(!unlocked);
    if (!unlocked && purchaseCost) purchaseCost->setText(std::to_string(gun->weaponCost));
    for (size_t i = 0; i < upgradeItemsArray.size(); ++i) {
        UpgradeItemUI* row = upgradeItemsArray[i].get();
        // Row i shows the gun's upgrade item i. A gun with fewer items than there are rows leaves
        // the extra rows as they were.
        UpgradeItem* item = gun->GetUpgradeItemById(int(i));
        if (!row || !item) continue;
        if (unlocked) {
            row->setDetails(*item);
        } else {
            row->ShowLockedDetails(*item);
        }
    }
    if (GunName) GunName->setLocalized(gun->name);  // gun names are their own keys
}

void WeaponsUIController::RightClicked() {
    int count = int(guns.size());
    // Wraps past the end: with 3 guns, index 2 goes to 0. An empty list also gives 0.
    currentGunId = currentGunId + 1 >= count ? 0 : currentGunId + 1;
    UpdateUIDetails();
    HudSounds::buttonClick();
}

void WeaponsUIController::LeftClicked() {
    int count = int(guns.size());
    // Wraps before the start: with 3 guns, index 0 goes to 2. For an empty list max turns -1 into
    // 0, so the index never goes negative here.
    currentGunId = currentGunId - 1 < 0 ? std::max(count - 1, 0) : currentGunId - 1;
    UpdateUIDetails();
    HudSounds::buttonClick();
}

void WeaponsUIController::GunClicked(int id) {
    if (id == currentGunId) return;
    if (id < 0 || id >= int(guns.size())) {
        engine::Log::info("WeaponsUIController :: GunClicked : no gun " + std::to_string(id));
        return;
    }
    currentGunId = id;
    UpdateUIDetails();
    engine::Log::info(std::to_string(id));
    HudSounds::buttonClick();
}

bool WeaponsUIController::checkIsGunUnlocked() {
    WeaponManagerStore* store = catalogue();
    return store && store->GetIsGunUnlocked(currentGunId);
}

void WeaponsUIController::setSelectedItem() {
    for (size_t i = 0; i < selectedItem.size(); ++i) {
        if (selectedItem[i]) selectedItem[i]->setActive(int(i) == currentGunId);
    }
}

void WeaponsUIController::NotEnoughCoins() {
    if (auto* store = engine::findObjectOfType<StoreUIController>()) return store->notEnoughCoins();
    // The store screen is hidden while this one shows: the panel goes over this screen.
    engine::Transform* parent = transform()->parent();
    // Parented beside this screen, or to the screen itself when it has no parent. Passing this
    // object as the owner makes the panel go when the weapons screen is hidden.
    StoreUIController::showNotEnoughCash(parent ? parent->gameObject() : gameObject(),
                                         gameObject());
}

// Runs after a refused purchase as well as a completed one.
void WeaponsUIController::afterPurchase() {
    EventManager::UpdateStoreUI();
    if (auto* store = engine::findObjectOfType<StoreUIController>()) store->UpdateUI();
}

void WeaponsUIController::GunBuyClicked() {
    WeaponManagerStore* store = catalogue();
    StoreManager* w = wallet();
    GunModel* gun = store ? store->GetGunModelWithId(currentGunId) : nullptr;
    if (!gun || !w) return;
    int price = gun->weaponCost;
    // Cash equal to the price is enough: 500 buys a gun that costs 500, 499 opens the panel.
    if (w->GetTotalCashCount() < price) {
        NotEnoughCoins();
    } else {
        store->PurchaseGun(currentGunId);
        w->consumeCash(price);
        UpdateUIDetails();
        HudSounds::storeProduct();
        NamedCalls::toFirst("LeaderBoardController", "unlockAchievement", 4);
    }
    afterPurchase();
}

void WeaponsUIController::UpgradePressed(const UpgradeItem& shown) {
    WeaponManagerStore* store = catalogue();
    StoreManager* w = wallet();
    GunModel* gun = store ? store->GetGunModelWithId(currentGunId) : nullptr;
    // The row holds a copy, so just its id is used to find the catalogue's own item, whose level
    // and price decide the purchase.
    UpgradeItem* item = gun ? gun->GetUpgradeItemById(shown.id) : nullptr;
    // The last-level test must come before the price is read, because the price is that of level
    // purchasedIndex + 1. An item at level 1 pays the cost of level 2.
    if (!item || !w || item->purchasedIndex >= item->lastLevel()) return;
    int price = item->GetItemCostById(item->purchasedIndex + 1);
    if (w->GetTotalCashCount() < price) {
        NotEnoughCoins();
    } else {
        gun->BuyUpgradeById(item->id);
        // This refills the rows and so overwrites the copy that `shown` refers to; nothing below
        // may rely on it. The price was taken before the upgrade, so the amount charged is the
        // amount that was checked.
        UpdateUIDetails();
        w->consumeCash(price);
        HudSounds::storeProduct();
        NamedCalls::toSlot(GameController::Instance()->taskManager, "updateTask", 4);
    }
    afterPurchase();
}
