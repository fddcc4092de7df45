#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldIO.h"
#include "game/data/UpgradeItem.h"

// One gun of the catalogue: its price and its six upgradeable properties, with the values of
// their current levels.
struct GunModel {
    enum Item {
        ClipSize = 0,
        Damage = 1,
        ReloadTime = 2,
        Zoom = 3,
        FireRate = 4,
        TotalBullets = 5
    };
    static constexpr int kItemCount = 6;

    std::string name;
    int id = 0;                             // expected to equal the gun's index in the catalogue
    int weaponCost = 0;                     // cash price
    std::vector<UpgradeItem> upgradeItems;  // exactly six, in Item order
    // Derived by updateAllValues from the current levels.
    int clipSize = 0;
    float damage = 0;
    float reloadTime = 0;
    float zoomValue = 0;
    float fireRate = 0;
    int totalBullets = 0;

    void initializeGun();
    // Every derived value but fireRate is a whole 16-bit number, halves to the even neighbour.
    void updateAllValues();
    // One level up on item upgradeId; the derived values stay until updateAllValues.
    void BuyUpgradeById(int upgradeId);
    void upgradeClipSize();
    void upgradeDamage();

    // Item upgradeId (0..5); null (with a log line) when the gun has no such item.
    UpgradeItem* GetUpgradeItemById(int upgradeId);
    UpgradeItem* GetClipSizeItem() { return GetUpgradeItemById(ClipSize); }
    UpgradeItem* GetDamageItem() { return GetUpgradeItemById(Damage); }

    static void fields(engine::RecordInfo<GunModel>& r) {
        r.field("name", &GunModel::name)
            .field("id", &GunModel::id)
            .field("weaponCost", &GunModel::weaponCost)
            .field("upgradeItems", &GunModel::upgradeItems);
    }

private:
    float currentValue(int item);
};
