#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldIO.h"

// One upgradeable property of a gun: its value at each level and the price of each level.
// The level bought is kept in the preferences under "Gun" + gun id + name.
struct UpgradeItem {
    std::string name;
    int id = 0;                 // index in the gun's upgradeItems
    std::vector<float> values;  // level 0 first
    std::vector<int> cost;      // [i] = price of reaching level i; [0] is never charged
    int purchasedIndex = 0;     // current level

    // Creates the level key with 0 when missing and takes the stored level. A stored level
    // outside the item's levels (a catalogue that lost levels, a damaged store) is held to the
    // nearest level in memory and logged; the stored value is left for the next upgrade.
    void initializeItem(int gunId);
    // One level up, never past the last; the new level is stored at once.
    void incrementPurchasedIndex(int gunId);
    void setPurchasedIndex(int index) { purchasedIndex = index; }  // memory only

    // Lookups outside the tables log and give 0.
    float GetCurrentItemValues() const { return GetItemValuesById(purchasedIndex); }
    int GetCurrentItemCost() const { return GetItemCostById(purchasedIndex); }
    float GetItemValuesById(int level) const;
    int GetItemCostById(int level) const;
    int lastLevel() const { return values.empty() ? 0 : int(values.size()) - 1; }

    static std::string prefKey(int gunId, const std::string& itemName);

    static void fields(engine::RecordInfo<UpgradeItem>& r) {
        r.field("name", &UpgradeItem::name)
            .field("id", &UpgradeItem::id)
            .field("values", &UpgradeItem::values)
            .field("cost", &UpgradeItem::cost);
    }
};
