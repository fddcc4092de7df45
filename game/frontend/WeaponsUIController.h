#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class StoreManager;
class WeaponManagerStore;
class UpgradeItemUI;
struct UpgradeItem;

// Menu screen 8: the gun catalogue one gun at a time; a locked gun can be bought, an owned
// gun's properties upgraded, all for cash.
class WeaponsUIController : public engine::Behaviour {
public:
    int currentGunId = 0;
    engine::Ref<WeaponManagerStore> weaponManager;
    engine::Ref<StoreManager> storeManager;
    std::vector<engine::Ref<engine::GameObject>> guns;  // display models, catalogue order
    engine::Ref<engine::GameObject> purchaseBtn;
    engine::Ref<engine::Text> purchaseCost;
    engine::Ref<engine::Text> GunName;
    std::vector<engine::Ref<UpgradeItemUI>> upgradeItemsArray;
    std::vector<engine::Ref<engine::GameObject>> selectedItem;

    static void bind(engine::ClassInfo<WeaponsUIController>& c);

    void RightClicked();
    void LeftClicked();
    void GunClicked(int id);
    void GunBuyClicked();
    void UpgradePressed(const UpgradeItem& item);
    void NotEnoughCoins();
    void setSelectedItem();
    bool checkIsGunUnlocked();
    void UpdateUIDetails();

protected:
    void start() override;

private:
    StoreManager* wallet();
    WeaponManagerStore* catalogue();
    void afterPurchase();
};
