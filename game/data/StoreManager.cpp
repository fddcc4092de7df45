#include "game/data/StoreManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/prefs/Prefs.h"
#include "game/data/GameController.h"
#include "game/data/ManagerLifetime.h"

using engine::Prefs;

namespace {

constexpr const char* kCash = "TotalCash";
constexpr const char* kCoins = "TotalCoins";
constexpr const char* kXP = "TotalXP";
constexpr const char* kSpins = "TotalSpins";
constexpr const char* kMediPacks = "MedicPackCount";
constexpr const char* kMissiles = "MissilesCount";
constexpr const char* kAirStrikes = "AirStrikeCount";
constexpr const char* kGernades = "Gernades";  // the saved key, misspelt since the first save
constexpr const char* kSelectedArmour = "SelectedArmour";

// Adding 10 to 2147483647 arrives here as 2147483657 and comes back as 2147483647.
int saturate(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

// One operand is widened before the addition, so the sum itself cannot overflow. The default
// counts only while the key is missing. A negative quantity lowers the balance with no stop at 0.
void add(const char* key, int quantity, int defaultValue = 0) {
    Prefs::setInt(key, saturate(std::int64_t(Prefs::getInt(key, defaultValue)) + quantity));
}

// Only the starting balance is raised to 0, not the result. With 30 stored, consuming 50 writes
// -20; consuming 5 after that starts from 0 and writes -5.
void consume(const char* key, int quantity) {
    Prefs::setInt(key, saturate(std::int64_t(std::max(Prefs::getInt(key, 0), 0)) - quantity));
}

std::string armourKey(int id) {
    return "PurchaseArmour" + std::to_string(id);
}

}  // namespace

void StoreManager::bind(engine::ClassInfo<StoreManager>& c) {
    c.field("mediPackCoinPrice", &StoreManager::mediPackCoinPrice)
        .field("mediPackItemCount", &StoreManager::mediPackItemCount)
        .field("missilePackCoinPrice", &StoreManager::missilePackCoinPrice)
        .field("missilePackItemCount", &StoreManager::missilePackItemCount)
        .field("airStrikePackCoinPrice", &StoreManager::airStrikePackCoinPrice)
        .field("airStrikePackItemCount", &StoreManager::airStrikePackItemCount)
        .field("armourPackCoinPrice", &StoreManager::armourPackCoinPrice)
        .field("armourPackItemCount", &StoreManager::armourPackItemCount);
}

void StoreManager::awake() {
    // A later copy must stop here, or it would replace the kept manager in the game controller
    // with an object that is being removed.
    if (!ManagerLifetime::keepFirst(isCreated, this)) return;
    GameController::Instance()->storeManager = this;
}

int StoreManager::GetTotalCashCount() const {
    return Prefs::getInt(kCash, 0);
}
void StoreManager::addCash(int quantity) {
    add(kCash, quantity);
}
void StoreManager::consumeCash(int quantity) {
    consume(kCash, quantity);
}

int StoreManager::GetTotalCoinsCount() const {
    return Prefs::getInt(kCoins, 0);
}
void StoreManager::addCoins(int quantity) {
    add(kCoins, quantity);
}
void StoreManager::consumeCoins(int quantity) {
    consume(kCoins, quantity);
}

int StoreManager::GetTotalXPCount() const {
    return Prefs::getInt(kXP, 0);
}
void StoreManager::addXP(int quantity) {
    add(kXP, quantity);
}

int StoreManager::GetTotalSpins() const {
    return Prefs::getInt(kSpins, 0);
}
void StoreManager::addSpins(int quantity) {
    add(kSpins, quantity);
}
void StoreManager::consumeSpin() {
    Prefs::setInt(kSpins, std::max(saturate(std::int64_t(Prefs::getInt(kSpins, 0)) - 1), 0));
}

int StoreManager::GetMediPackCount() const {
    return Prefs::getInt(kMediPacks, 0);
}
void StoreManager::GiveMediPack(int quantity) {
    add(kMediPacks, quantity);
}
int StoreManager::GetMissileCount() const {
    return Prefs::getInt(kMissiles, 0);
}
void StoreManager::GiveMissile(int quantity) {
    add(kMissiles, quantity);
}
int StoreManager::GetAirStrikeCount() const {
    return Prefs::getInt(kAirStrikes, 0);
}
void StoreManager::GiveAirStrike(int quantity) {
    add(kAirStrikes, quantity);
}

// Gifts count from 1 when nothing is stored yet, reads from 0.
int StoreManager::GetGernadesCount() const {
    return Prefs::getInt(kGernades, 0);
}
void StoreManager::GiveGernades(int quantity) {
    add(kGernades, quantity, 1);
}

int StoreManager::GetSelectedArmour() const {
    return Prefs::getInt(kSelectedArmour, -1);
}
void StoreManager::SetSelectedArmour(int id) {
    Prefs::setInt(kSelectedArmour, id);
}
void StoreManager::SetSelectedArmourNone() {
    Prefs::setInt(kSelectedArmour, -1);
}
bool StoreManager::isArmourPurchased(int id) const {
    return Prefs::getInt(armourKey(id), 0) != 0;
}
void StoreManager::setArmourPurchased(int id) {
    Prefs::setInt(armourKey(id), 1);
}
void StoreManager::consumeArmour(int id) {
    Prefs::setInt(armourKey(id), 0);
}
