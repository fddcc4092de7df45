#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "game/data/GunModel.h"

// The catalogue of the player's guns, on a long-lived object. Ownership ("GunUnlocked" + gun
// index) and the level of every property ("Gun" + gun id + item name) live in the
// preferences; the first gun is owned from the start.
class WeaponManagerStore : public engine::Behaviour {
public:
    static inline bool isCreated = false;
    std::vector<GunModel> gunModels;  // a gun is its index here

    static void bind(engine::ClassInfo<WeaponManagerStore>& c);
    void awake() override;

    // Creates the missing ownership keys (gun 0 owned) and reads every gun's levels.
    void InitializeGunPrefs();
    bool GetIsGunUnlocked(int id) const;
    // Entry id; null (with a log line) outside the catalogue.
    GunModel* GetGunModelWithId(int id);
    // Owned from now on; the caller has charged the price.
    void PurchaseGun(int id);

    static std::string unlockKey(int index);

private:
    void checkCatalogue() const;
};
