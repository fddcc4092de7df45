#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// The wallet: cash, gold coins, experience, spins, consumables and armour. Every balance lives
// in the preferences only: each read goes there and each change is written at once. Callers
// check that the player can pay; the wallet checks nothing and raises no event. Sums that would
// leave the int range stop at its ends instead of wrapping.
class StoreManager : public engine::Behaviour {
public:
    static inline bool isCreated = false;

    // Store packs, index = pack offered on the store screen; the scene may override them.
    std::vector<int> mediPackCoinPrice{200, 500, 800};
    std::vector<int> mediPackItemCount{1, 3, 5};
    std::vector<int> missilePackCoinPrice{100, 500, 1000};
    std::vector<int> missilePackItemCount{1, 3, 5};
    std::vector<int> airStrikePackCoinPrice{100, 500, 1000};
    std::vector<int> airStrikePackItemCount{1, 3, 5};
    std::vector<int> armourPackCoinPrice{200, 400, 600, 1000};
    std::vector<int> armourPackItemCount{120, 140, 160, 200};

    static void bind(engine::ClassInfo<StoreManager>& c);
    void awake() override;

    int GetTotalCashCount() const;
    void addCash(int quantity);
    void consumeCash(int quantity);  // a negative stored balance counts as 0
    int GetTotalCoinsCount() const;
    void addCoins(int quantity);
    void consumeCoins(int quantity);
    int GetTotalXPCount() const;
    void addXP(int quantity);
    int GetTotalSpins() const;
    void addSpins(int quantity);
    void consumeSpin();  // never below 0

    // The Give* operations also take -1 to spend one item; they do not stop at 0.
    int GetMediPackCount() const;
    void GiveMediPack(int quantity);
    int GetMissileCount() const;
    void GiveMissile(int quantity);
    int GetAirStrikeCount() const;
    void GiveAirStrike(int quantity);
    int GetGernadesCount() const;
    void GiveGernades(int quantity);

    int GetSelectedArmour() const;  // -1 = none
    void SetSelectedArmour(int id);
    void SetSelectedArmourNone();
    bool isArmourPurchased(int id) const;
    void setArmourPurchased(int id);
    void consumeArmour(int id);
};
