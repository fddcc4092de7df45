/*
 * Sets up the gun catalogue's preferences at start and answers questions about ownership. awake
 * registers the store with GameController, then InitializeGunPrefs checks the catalogue, creates
 * missing ownership keys and lets each gun initialize itself. Ownership is read from and written
 * to the preferences directly, so a purchase shows at the next GetIsGunUnlocked.
 */
#include "game/data/WeaponManagerStore.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/data/GameController.h"
#include "game/data/ManagerLifetime.h"

using engine::Log;
using engine::Prefs;

void WeaponManagerStore::bind(engine::ClassInfo<WeaponManagerStore>& c) {
    c.field("gunModels", &WeaponManagerStore::gunModels);
}

void WeaponManagerStore::awake() {
    if (!ManagerLifetime::keepFirst(isCreated, this)) return;
    GameController::Instance()->weaponManager = this;
    InitializeGunPrefs();
}

std::string WeaponManagerStore::unlockKey(int index) {
    return "GunUnlocked" + std::to_string(index);
}

void WeaponManagerStore::InitializeGunPrefs() {
    checkCatalogue();
    for (size_t i = 0; i < gunModels.size(); ++i) {
        const std::string key = unlockKey(int(i));
        // Writes only missing keys, so guns bought in an earlier session stay owned.
        if (!Prefs::hasKey(key)) Prefs::setInt(key, i == 0 ? 1 : 0);
    }
    for (auto& gun : gunModels) gun.initializeGun();
}

// Catalogue faults that would make guns share or miss preference keys.
void WeaponManagerStore::checkCatalogue() const {
    for (size_t i = 0; i < gunModels.size(); ++i) {
        const GunModel& gun = gunModels[i];
        // Ownership keys use the index but level keys use the id, so the two must agree.
        if (gun.id != int(i)) {
            Log::warning("WeaponManagerStore :: gun " + std::to_string(i) + " (" + gun.name +
                         ") has the id " + std::to_string(gun.id));
        }
        if (gun.upgradeItems.size() != size_t(GunModel::kItemCount)) {
            Log::warning("WeaponManagerStore :: gun " + gun.name + " has " +
                         std::to_string(gun.upgradeItems.size()) + " upgrade items, not 6");
        }
        for (auto& item : gun.upgradeItems) {
            // Example: gun 1 with item "2x" and gun 12 with item "x" both give the key "Gun12x".
            if (!item.name.empty() && std::isdigit(static_cast<unsigned char>(item.name[0]))) {
                Log::warning("WeaponManagerStore :: item " + item.name + " of gun " + gun.name +
                             " starts with a digit; its level key can collide with another gun's");
            }
        }
    }
}

bool WeaponManagerStore::GetIsGunUnlocked(int id) const {
    return Prefs::getInt(unlockKey(id), 0) != 0;
}

GunModel* WeaponManagerStore::GetGunModelWithId(int id) {
    // The pointer leads into the vector, so adding or removing guns can leave it dangling.
    if (id >= 0 && id < int(gunModels.size())) return &gunModels[size_t(id)];
    Log::error("WeaponManagerStore :: GetGunModelWithId : no gun " + std::to_string(id) + " of " +
               std::to_string(gunModels.size()));
    return nullptr;
}

void WeaponManagerStore::PurchaseGun(int id) {
    Prefs::setInt(unlockKey(id), 1);
}
