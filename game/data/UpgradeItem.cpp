/*
 * Keeps an item's bought level in step with the preferences and looks up its value and price by
 * level. initializeItem loads purchasedIndex; incrementPurchasedIndex raises it and writes it
 * back, so both need the same gun id to meet the same key. The highest level follows from values
 * alone, while each lookup checks the size of its own table.
 */
#include "game/data/UpgradeItem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

using engine::Log;
using engine::Prefs;

namespace {

template <class T>
T entry(const std::vector<T>& table, int level, const std::string& item, const char* what) {
    if (level >= 0 && level < int(table.size())) return table[size_t(level)];
    Log::error("UpgradeItem :: " + item + " : no " + what + " for level " + std::to_string(level) +
               " of " + std::to_string(table.size()));
    return T{};
}

}  // namespace

std::string UpgradeItem::prefKey(int gunId, const std::string& itemName) {
    return "Gun" + std::to_string(gunId) + itemName;
}

void UpgradeItem::initializeItem(int gunId) {
    const std::string key = prefKey(gunId, name);
    if (!Prefs::hasKey(key)) Prefs::setInt(key, 0);
    const int stored = Prefs::getInt(key, 0);
    purchasedIndex = std::clamp(stored, 0, lastLevel());
    if (purchasedIndex != stored) {
        Log::warning("UpgradeItem :: initializeItem : stored level " + std::to_string(stored) +
                     " of " + key + " is outside 0.." + std::to_string(lastLevel()) + ", using " +
                     std::to_string(purchasedIndex));
    }
}

void UpgradeItem::incrementPurchasedIndex(int gunId) {
    // With three values, level 1 becomes 2 and then stays there; with none it stays 0.
    purchasedIndex = std::clamp(purchasedIndex + 1, 0, lastLevel());
    Prefs::setInt(prefKey(gunId, name), purchasedIndex);
}

float UpgradeItem::GetItemValuesById(int level) const {
    return entry(values, level, name, "value");
}

int UpgradeItem::GetItemCostById(int level) const {
    return entry(cost, level, name, "cost");
}
