/*
 * Derives a gun's working values from the current levels of its upgrade items. Items are found by
 * their position in the list, which therefore has to follow the Item order. Buying a level changes
 * the item alone, so updateAllValues has to follow before the derived values show it; the two
 * upgrade methods do both.
 */
#include "game/data/GunModel.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "game/data/Numbers.h"

using engine::Log;

namespace {

// Nearest whole number, halves to even, as a 16-bit integer; beyond that range the value is
// held at its ends (and logged) instead of being undefined.
int toInt16(float value, const std::string& gun, const char* what) {
    constexpr int lo = std::numeric_limits<std::int16_t>::min();
    constexpr int hi = std::numeric_limits<std::int16_t>::max();
    auto rounded = Utils::Numbers::roundToInt32(value);
    if (rounded && *rounded >= lo && *rounded <= hi) return *rounded;
    Log::error("GunModel :: updateAllValues : " + gun + " " + what + " " + std::to_string(value) +
               " is outside the 16-bit range");
    // Tested first because NaN is not below 0 and would otherwise become 32767.
    if (std::isnan(value)) return 0;
    return value < 0 ? lo : hi;
}

}  // namespace

// The items are set up with the gun's id before their values are read.
void GunModel::initializeGun() {
    for (auto& item : upgradeItems) item.initializeItem(id);
    updateAllValues();
}

// A missing item counts as 0, so a short list leaves zeros in the derived values.
float GunModel::currentValue(int item) {
    UpgradeItem* u = GetUpgradeItemById(item);
    return u ? u->GetCurrentItemValues() : 0.f;
}

// A damage of 40000 is held at 32767, while fireRate skips the conversion and keeps a fraction
// such as 0.15.
void GunModel::updateAllValues() {
    clipSize = toInt16(currentValue(ClipSize), name, "clip size");
    damage = float(toInt16(currentValue(Damage), name, "damage"));
    reloadTime = float(toInt16(currentValue(ReloadTime), name, "reload time"));
    zoomValue = float(toInt16(currentValue(Zoom), name, "zoom"));
    fireRate = currentValue(FireRate);
    totalBullets = toInt16(currentValue(TotalBullets), name, "total bullets");
}

// An id without an item is logged and buys nothing.
void GunModel::BuyUpgradeById(int upgradeId) {
    if (UpgradeItem* u = GetUpgradeItemById(upgradeId)) u->incrementPurchasedIndex(id);
}

void GunModel::upgradeClipSize() {
    BuyUpgradeById(ClipSize);
    updateAllValues();
}

void GunModel::upgradeDamage() {
    BuyUpgradeById(Damage);
    updateAllValues();
}

UpgradeItem* GunModel::GetUpgradeItemById(int upgradeId) {
    // Checked against the real list length, so a gun with four items has no item 4. The pointer
    // points into the vector and dies when the vector grows.
    if (upgradeId >= 0 && upgradeId < int(upgradeItems.size())) {
        return &upgradeItems[size_t(upgradeId)];
    }
    Log::error("GunModel :: " + name + " has no upgrade item " + std::to_string(upgradeId));
    return nullptr;
}
