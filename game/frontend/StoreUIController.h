#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class StoreManager;
class LoadingGamePlay;

// The currency store: medipacks and armour for cash, missiles and air strikes for gold coins.
// Menu screen 6 (its Continue starts the chosen stage) and, with isGamePlay, the store panel
// inside a level.
class StoreUIController : public engine::Behaviour {
public:
    static constexpr int kArmourCount = 3;
    // The panel chosen by onDisable, and so the one shown when the store opens again.
    static constexpr int kReopenScreen = 4;
    // States of an armour, the index of its sprite and label.
    enum ArmourState { Owned = 0, Worn = 1, NotBought = 2 };

    std::vector<engine::Ref<engine::GameObject>> storeScreens;
    // Indexes both `storeScreens` and `selectedPanel`; a number without an entry simply shows
    // nothing.
    int storeScreenId = 0;
    int previousScreenId = 0;
    std::vector<engine::Ref<engine::GameObject>> selectedPanel;
    engine::Ref<engine::Text> mediPackTotalCount, missilePackTotalCount, airStrikePackTotalCount;
    engine::Ref<engine::Text> totalCoins;

    // The pack on display, which is also the one MediPackBuyClicked sells.
    int mediPackIndex = 0;
    engine::Ref<engine::Text> mediPackSingleCost, mediPackSingleValue;
    std::vector<engine::Ref<engine::GameObject>> mediItemsBig, mediSelectedItem;

    int armourPackIndex = 0;
    engine::Ref<engine::Text> armourPackSingleCost, armourSingleValue;
    std::vector<engine::Ref<engine::GameObject>> armourItemsBig, armourSelectedItem;
    // One button per armour, by armour number, whereas `armourEquipBtnNew` below serves the armour
    // on display.
    std::vector<engine::Ref<engine::Image>> armourEquipBtns;
    engine::Ref<engine::Image> armourEquipBtnNew;
    std::vector<std::string> armourEquippedTextures;                 // sprites by ArmourState
    std::vector<engine::Ref<engine::GameObject>> armourEquppedText;  // labels by ArmourState

    // Filled by `wallet()` on first use; read it through that method, since it may still be empty.
    engine::Ref<StoreManager> refStoreManager;
    engine::Ref<engine::GameObject> continueBtn, backBtn;
    engine::Ref<LoadingGamePlay> loadingGamePlay;
    bool isGamePlay = false;
    // Set by OpenInApp(true) and cleared when the store closes and restores the time scale.
    bool checkForTimescale = false;
    engine::Ref<engine::CanvasGroup> cg;

    static void bind(engine::ClassInfo<StoreUIController>& c);

    void MainScreenitemClicked(int id);
    void MediPackRightClicked();
    void MediPackLeftClicked();
    void MediPackClicked(int id);
    void MediPackBuyClicked();
    void MissilePackClicked(int id);
    void AirStrikePackClicked(int id);
    void ArmourRightClicked();
    void ArmourPackLeftClicked();
    void ArmourPackClicked(int id);
    void ArmourPackBuyClicked(int id);
    void BackClicked();
    void ContinuePressed();
    void startClicked();
    void notEnoughCoins();
    void OpenInApp(bool checkTime);
    void UpdateUI();
    void updateEventCB();

    // The not-enough-cash panel (the resource "NotEnoughCashUI") stretched over `parent`; it
    // goes when `owner` (the screen that refused) is hidden.
    static engine::GameObject* showNotEnoughCash(engine::GameObject* parent,
                                                 engine::GameObject* owner = nullptr);

    void update() override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    StoreManager* wallet();
    void fill();
    void showInner(int id, bool show);
    void showMediPack(int index);
    void showArmour(int index);
    void fillArmourButtons();
    void setArmourButton(engine::Image* button, int state);
    void setMainArmourButton(int state);
    static void showOnly(std::vector<engine::Ref<engine::GameObject>>& list, int index);
    // Returns whether the balance covered the price; false also when there is no wallet.
    bool buyPack(int id, const std::vector<int>& prices, const std::vector<int>& counts,
                 void (StoreManager::*give)(int));
};
