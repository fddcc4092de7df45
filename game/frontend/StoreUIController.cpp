/*
 * Runs the store: it switches between inner screens, lets the player step through medipacks and
 * armours, and spends the balances held by StoreManager. A purchase compares the price with the
 * balance, then either takes the money and gives the goods or opens the not-enough panel, and
 * raises the store UI event afterwards. Medipacks and armour cost cash, missiles and air strikes
 * cost coins. mediPackIndex and armourPackIndex carry the selection from the browsing methods to
 * the buying ones, and storeScreenId with previousScreenId decides where BackClicked leads.
 */
#include "game/frontend/StoreUIController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/frontend/UIScreensHandler.h"
#include "game/hud/HudSounds.h"
#include "game/hud/NotEnoughCreditUI.h"
#include "game/hud/UiPlace.h"
#include "game/stage/EventManager.h"
#include "game/stage/LoadingGamePlay.h"

namespace {
void setText(engine::Ref<engine::Text>& t, int value) {
    if (t) t->setText(std::to_string(value));
}
// An index outside the list reads as 0 instead of past its end. The price and count lists of a
// pack are read with the same index, so their entries have to line up.
int at(const std::vector<int>& list, int index) {
    return index >= 0 && index < int(list.size()) ? list[size_t(index)] : 0;
}
}  // namespace

void StoreUIController::bind(engine::ClassInfo<StoreUIController>& c) {
    c.field("storeScreens", &StoreUIController::storeScreens)
        .field("storeScreenId", &StoreUIController::storeScreenId)
        .field("selectedPanel", &StoreUIController::selectedPanel)
        .field("mediPackTotalCount", &StoreUIController::mediPackTotalCount)
        .field("missilePackTotalCount", &StoreUIController::missilePackTotalCount)
        .field("airStrikePackTotalCount", &StoreUIController::airStrikePackTotalCount)
        .field("totalCoins", &StoreUIController::totalCoins)
        .field("mediPackSingleCost", &StoreUIController::mediPackSingleCost)
        .field("mediPackSingleValue", &StoreUIController::mediPackSingleValue)
        .field("mediItemsBig", &StoreUIController::mediItemsBig)
        .field("mediSelectedItem", &StoreUIController::mediSelectedItem)
        .field("armourPackSingleCost", &StoreUIController::armourPackSingleCost)
        .field("armourSingleValue", &StoreUIController::armourSingleValue)
        .field("armourItemsBig", &StoreUIController::armourItemsBig)
        .field("armourSelectedItem", &StoreUIController::armourSelectedItem)
        .field("armourEquipBtns", &StoreUIController::armourEquipBtns)
        .field("armourEquipBtnNew", &StoreUIController::armourEquipBtnNew)
        .field("armourEquippedTextures", &StoreUIController::armourEquippedTextures)
        .field("armourEquppedText", &StoreUIController::armourEquppedText)
        .field("continueBtn", &StoreUIController::continueBtn)
        .field("backBtn", &StoreUIController::backBtn)
        .field("loadingGamePlay", &StoreUIController::loadingGamePlay)
        .field("isGamePlay", &StoreUIController::isGamePlay)
        .field("cg", &StoreUIController::cg)
        .method("MainScreenitemClicked", &StoreUIController::MainScreenitemClicked)
        .method("MediPackRightClicked", &StoreUIController::MediPackRightClicked)
        .method("MediPackLeftClicked", &StoreUIController::MediPackLeftClicked)
        .method("MediPackClicked", &StoreUIController::MediPackClicked)
        .method("MediPackBuyClicked", &StoreUIController::MediPackBuyClicked)
        .method("MissilePackClicked", &StoreUIController::MissilePackClicked)
        .method("AirStrikePackClicked", &StoreUIController::AirStrikePackClicked)
        .method("ArmourRightClicked", &StoreUIController::ArmourRightClicked)
        .method("ArmourPackLeftClicked", &StoreUIController::ArmourPackLeftClicked)
        .method("ArmourPackClicked", &StoreUIController::ArmourPackClicked)
        .method("ArmourPackBuyClicked", &StoreUIController::ArmourPackBuyClicked)
        .method("BackClicked", &StoreUIController::BackClicked)
        .method("ContinuePressed", &StoreUIController::ContinuePressed)
        .method("startClicked", &StoreUIController::startClicked)
        .method("notEnoughCoins", &StoreUIController::notEnoughCoins)
        .method("OpenInApp", &StoreUIController::OpenInApp)
        .method("UpdateUI", &StoreUIController::UpdateUI);
}

// Looked up again whenever the reference is empty, first from GameController and then by a search
// for the component. The result can still be null, which is why callers test it; awake creates a
// StoreManager when neither finds one.
StoreManager* StoreUIController::wallet() {
    if (!refStoreManager) refStoreManager = GameController::Instance()->storeManager;
    if (!refStoreManager) refStoreManager = engine::findObjectOfType<StoreManager>();
    return refStoreManager.get();
}

void StoreUIController::awake() {
    // A wallet of its own object: the wallet keeps its object across loads.
    if (!wallet())
        refStoreManager = engine::GameObject::create("StoreManager")->addComponent<StoreManager>();
    if (engine::findObjectOfType<UIScreensHandler>() && continueBtn) continueBtn->setActive(true);
}

void StoreUIController::onEnable() {
    EventManager::UIUpdate.subscribe(this, &StoreUIController::updateEventCB);
    GameController* gc = GameController::Instance();
    // The main menu sets shopOpened for its StoreInApp button, and Continue is then hidden.
    // Clearing the flag at once lets the next opening show Continue unless it is set again.
    if (continueBtn) continueBtn->setActive(!gc->shopOpened);
    gc->shopOpened = false;
    fill();
    showInner(storeScreenId, true);
}

void StoreUIController::onDisable() {
    showInner(storeScreenId, false);
    // The next opening starts on kReopenScreen, whichever screen was left open, as onEnable shows
    // the screen that storeScreenId names.
    storeScreenId = kReopenScreen;
    for (auto& s : storeScreens) {
        if (s) s->setActive(false);
    }
    EventManager::UIUpdate.unsubscribe(this, &StoreUIController::updateEventCB);
}

void StoreUIController::update() {
    if (!engine::Input::getKeyDown(engine::KeyCode::Escape) || UIScreensHandler::escapeConsumed())
        return;
    // Consumed before going back, because leaving can bring up another screen that checks the same
    // key press and would act on it too.
    UIScreensHandler::consumeEscape();
    BackClicked();
}

// An index outside the list switches every entry off. Armour states are passed as indexes too, so
// armourEquppedText must follow the order of the state values.
void StoreUIController::showOnly(std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]) list[i]->setActive(int(i) == index);
    }
}

void StoreUIController::showInner(int id, bool show) {
    if (id >= 0 && id < int(storeScreens.size()) && storeScreens[size_t(id)])
        storeScreens[size_t(id)]->setActive(show);
}

void StoreUIController::fill() {
    UpdateUI();
    showOnly(selectedPanel, storeScreenId);
    showMediPack(mediPackIndex);
    fillArmourButtons();
}

void StoreUIController::UpdateUI() {
    StoreManager* w = wallet();
    if (!w) return;
    setText(mediPackTotalCount, w->GetMediPackCount());
    setText(missilePackTotalCount, w->GetMissileCount());
    setText(airStrikePackTotalCount, w->GetAirStrikeCount());
}

void StoreUIController::updateEventCB() {
    UpdateUI();
}

// ---- medipacks

void StoreUIController::showMediPack(int index) {
    StoreManager* w = wallet();
    if (!w) return;
    setText(mediPackSingleCost, at(w->mediPackCoinPrice, index));
    setText(mediPackSingleValue, at(w->mediPackItemCount, index));
    showOnly(mediItemsBig, index);
    showOnly(mediSelectedItem, index);
}

void StoreUIController::MediPackRightClicked() {
    engine::Log::info(" medi pack " + std::to_string(mediPackIndex));
    int count = wallet() ? int(wallet()->mediPackItemCount.size()) : 0;
    // Steps round the list: with 3 packs the index goes 0, 1, 2, 0. An empty list or no wallet
    // gives 0.
    mediPackIndex = mediPackIndex + 1 >= count ? 0 : mediPackIndex + 1;
    MediPackClicked(mediPackIndex);
}

void StoreUIController::MediPackLeftClicked() {
    int count = wallet() ? int(wallet()->mediPackItemCount.size()) : 0;
    // From 0 this goes to the last pack, index 2 of 3; max keeps an empty list at 0 instead of -1.
    mediPackIndex = mediPackIndex - 1 < 0 ? std::max(count - 1, 0) : mediPackIndex - 1;
    MediPackClicked(mediPackIndex);
}

void StoreUIController::MediPackClicked(int id) {
    // MediPackBuyClicked takes no id, so the index stored here decides what it buys.
    mediPackIndex = id;
    showMediPack(id);
    HudSounds::buttonClick();
}

void StoreUIController::MediPackBuyClicked() {
    StoreManager* w = wallet();
    if (!w) return;
    int price = at(w->mediPackCoinPrice, mediPackIndex);
    // A balance equal to the price is enough: 500 against a price of 500 buys, 499 opens the
    // panel.
    if (w->GetTotalCashCount() < price) {
        notEnoughCoins();
    } else {
        w->consumeCash(price);
        w->GiveMediPack(at(w->mediPackItemCount, mediPackIndex));
        HudSounds::storeProduct();
    }
    EventManager::UpdateStoreUI();
    HudSounds::buttonClick();
}

// ---- missiles and air strikes (gold coins)

bool StoreUIController::buyPack(int id, const std::vector<int>& prices,
                                const std::vector<int>& counts, void (StoreManager::*give)(int)) {
    // Missiles and air strikes share this path; give is the StoreManager method that adds the
    // goods, called with the count at the same index as the price. A refused purchase refreshes
    // the display as well.
    StoreManager* w = wallet();
    if (!w) return false;
    int price = at(prices, id);
    bool bought = w->GetTotalCoinsCount() >= price;
    if (!bought) {
        notEnoughCoins();
    } else {
        w->consumeCoins(price);
        (w->*give)(at(counts, id));
        HudSounds::storeProduct();
    }
    UpdateUI();
    // The top bar shows the gold balance; it follows the UI-update event.
    EventManager::UpdateStoreUI();
    return bought;
}

void StoreUIController::MissilePackClicked(int id) {
    if (StoreManager* w = wallet())
        buyPack(id, w->missilePackCoinPrice, w->missilePackItemCount, &StoreManager::GiveMissile);
}

void StoreUIController::AirStrikePackClicked(int id) {
    if (StoreManager* w = wallet())
        buyPack(id, w->airStrikePackCoinPrice, w->airStrikePackItemCount,
                &StoreManager::GiveAirStrike);
}

// ---- armour

void StoreUIController::setArmourButton(engine::Image* button, int state) {
    // The state doubles as an index into armourEquippedTextures; a state without a texture still
    // activates the button but keeps its present sprite.
    if (!button) return;
    button->gameObject()->setActive(true);
    if (state >= 0 && state < int(armourEquippedTextures.size()))
        button->setSprite(armourEquippedTextures[size_t(state)]);
}

void StoreUIController::setMainArmourButton(int state) {
    setArmourButton(armourEquipBtnNew.get(), state);
    showOnly(armourEquppedText, state);
}

void StoreUIController::showArmour(int index) {
    StoreManager* w = wallet();
    if (!w) return;
    setText(armourPackSingleCost, at(w->armourPackCoinPrice, index));
    setText(armourSingleValue, at(w->armourPackItemCount, index));
    showOnly(armourItemsBig, index);
    showOnly(armourSelectedItem, index);
}

void StoreUIController::fillArmourButtons() {
    StoreManager* w = wallet();
    if (!w) return;
    for (int i = 0; i < int(armourEquipBtns.size()); ++i) {
        if (!w->isArmourPurchased(i)) continue;
        setArmourButton(armourEquipBtns[size_t(i)].get(), Owned);
        showOnly(armourEquppedText, Owned);
    }
    // The loop turns the shared text to Owned for each purchase, so the state of the armour on
    // show has to be chosen after it. A worn value of -1 means that none is worn.
    int k = armourPackIndex, worn = w->GetSelectedArmour();
    if (!w->isArmourPurchased(k)) {
        setMainArmourButton(NotBought);
    } else if (worn == k) {
        setMainArmourButton(Worn);
    } else if (worn != -1) {
        setMainArmourButton(Owned);
    }
    showArmour(k);
}

void StoreUIController::ArmourRightClicked() {
    // Wraps at kArmourCount, not at the length of the price list, so the two have to be kept in
    // step.
    armourPackIndex = armourPackIndex + 1 >= kArmourCount ? 0 : armourPackIndex + 1;
    ArmourPackClicked(armourPackIndex);
}

void StoreUIController::ArmourPackLeftClicked() {
    armourPackIndex = armourPackIndex - 1 < 0 ? kArmourCount - 1 : armourPackIndex - 1;
    ArmourPackClicked(armourPackIndex);
}

void StoreUIController::ArmourPackClicked(int id) {
    armourPackIndex = id;
    showArmour(id);
    if (StoreManager* w = wallet()) {
        if (!w->isArmourPurchased(id)) {
            setMainArmourButton(NotBought);
        } else {
            setMainArmourButton(w->GetSelectedArmour() == id ? Worn : Owned);
        }
    }
    HudSounds::buttonClick();
}

// Both buys and equips the armour on show. If it is already worn nothing happens; if it is bought
// it is put on without payment; otherwise it is paid for, recorded and put on. The id does not
// choose the armour, it picks the list button that is marked after a purchase.
void StoreUIController::ArmourPackBuyClicked(int id) {
    StoreManager* w = wallet();
    if (!w) return;
    int k = armourPackIndex, worn = w->GetSelectedArmour();
    if (worn == k) return;
    // worn was read at the start, so this marks the armour being replaced; -1 skips it.
    auto resetWorn = [&] {
        if (worn != -1 && worn < int(armourEquipBtns.size())) {
            setArmourButton(armourEquipBtns[size_t(worn)].get(), Owned);
            showOnly(armourEquppedText, Owned);
        }
    };
    if (w->isArmourPurchased(k)) {
        resetWorn();
        setMainArmourButton(Worn);
        w->SetSelectedArmour(k);
        return;
    }
    int price = at(w->armourPackCoinPrice, k);
    if (w->GetTotalCashCount() < price) {
        notEnoughCoins();
        UpdateUI();
        EventManager::UpdateStoreUI();
        HudSounds::buttonClick();
        return;
    }
    w->consumeCash(price);
    w->setArmourPurchased(k);
    if (id >= 0 && id < int(armourEquipBtns.size()))
        setArmourButton(armourEquipBtns[size_t(id)].get(), Worn);
    // resetWorn comes first because it turns the shared text to Owned, which setMainArmourButton
    // then replaces with Worn. When 0 is worn and 2 is bought, button 0 becomes Owned, the main
    // button Worn, and 2 the selected armour.
    resetWorn();
    setMainArmourButton(Worn);
    w->SetSelectedArmour(k);
    HudSounds::storeProduct();
    UpdateUI();
    EventManager::UpdateStoreUI();
}

// ---- leaving and panels

void StoreUIController::MainScreenitemClicked(int id) {
    // The old screen has to be hidden before storeScreenId changes, since that field records what
    // is open. previousScreenId lets BackClicked return from screen 5: opened from 2, it goes back
    // to 2.
    showInner(storeScreenId, false);
    previousScreenId = storeScreenId;
    storeScreenId = id;
    showInner(id, true);
    HudSounds::buttonClick();
    showOnly(selectedPanel, id);
}

// Screen 5 goes back to the one before it and screen 7 to screen 0; other ids below 7 leave the
// store, and ids above 7 do nothing beyond the click.
void StoreUIController::BackClicked() {
    HudSounds::buttonClick();
    if (storeScreenId == 5) {
        showInner(5, false);
        storeScreenId = previousScreenId;
        showInner(storeScreenId, true);
    } else if (storeScreenId == 7) {
        showInner(7, false);
        storeScreenId = 0;
        showInner(0, true);
    } else if (storeScreenId < 7) {
        gameObject()->setActive(false);
        if (auto* switcher = engine::findObjectOfType<UIScreensHandler>()) switcher->setScreen(0);
        // The flag comes from OpenInApp(true), so the time scale is restored once on leaving and
        // is otherwise left alone.
        if (checkForTimescale) {
            engine::Time::setTimeScale(1, "StoreUIController");
            checkForTimescale = false;
        }
    }
}

void StoreUIController::ContinuePressed() {
    if (isGamePlay) return BackClicked();
    HudSounds::buttonClick();
    startClicked();
}

void StoreUIController::startClicked() {
    HudSounds::buttonClick();
    if (loadingGamePlay) loadingGamePlay->LoadScene();
}

// Returns null when copyStretched gives none. A null owner, or a copy without NotEnoughCreditUI,
// leaves the panel unlinked.
engine::GameObject* StoreUIController::showNotEnoughCash(engine::GameObject* parent,
                                                         engine::GameObject* owner) {
    engine::GameObject* go = UiPlace::copyStretched("NotEnoughCashUI", parent);
    if (go && owner) {
        if (auto* panel = go->getComponent<NotEnoughCreditUI>()) panel->belongsTo(owner);
    }
    return go;
}

void StoreUIController::notEnoughCoins() {
    // The panel goes beside the store, under the same parent, with the store as its owner; a store
    // without a parent holds the panel itself.
    engine::Transform* parent = transform()->parent();
    showNotEnoughCash(parent ? parent->gameObject() : gameObject(), gameObject());
}

void StoreUIController::OpenInApp(bool checkTime) {
    notEnoughCoins();
    // A false checkTime does not withdraw an earlier request: the flag stays until BackClicked
    // leaves the store.
    if (checkTime) checkForTimescale = true;
}
