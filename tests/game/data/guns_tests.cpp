// Gun ownership and upgrade levels kept in the preferences.
#include <cmath>

#include "DataTestSupport.h"
#include "game/data/GameController.h"
#include "game/data/Guns.h"
#include "game/data/StoreManager.h"
#include "game/data/WeaponManagerStore.h"

using engine::GameObject;
using engine::Prefs;

namespace {

// The position is the item id, and the name ends the preference key: gun 1 and id 0 give
// Gun1ClipSize. Reordering this would break both.
const char* kItemNames[] = {"ClipSize", "Damage", "ReloadTime", "Zoom", "FireRate", "TotalBullets"};

UpgradeItem makeItem(int id, std::vector<float> values) {
    UpgradeItem item;
    item.name = kItemNames[id];
    item.id = id;
    // Level 0 is what the gun comes with, so it costs nothing. Each further level adds 100: three
    // values give the costs 0, 100 and 200.
    item.cost.push_back(0);
    for (size_t i = 1; i < values.size(); ++i) item.cost.push_back(int(i) * 100);
    // Moved last because the loop above still needs the size of values.
    item.values = std::move(values);
    return item;
}

GunModel makeGun(int id, int price) {
    GunModel gun;
    gun.name = "Gun" + std::to_string(id);
    gun.id = id;
    gun.weaponCost = price;
    // Each item sits at the index equal to its id, since tests reach items both by index and by
    // id. Items 0 and 1 have three levels, the others two.
    gun.upgradeItems = {makeItem(0, {10, 12, 14}), makeItem(1, {20, 25, 30}),
                        makeItem(2, {1.5f, 1.2f}), makeItem(3, {45, 40}),
                        makeItem(4, {1.1f, 1.3f}), makeItem(5, {100, 150})};
    return gun;
}

class GunsTest : public datatest::DataTest {
protected:
    // The store as a scene object brings it up: the catalogue is set, then it wakes.
    WeaponManagerStore* startStore(int guns = 4) {
        GameObject* go = GameObject::create("Weapons");
        // Inactive while the catalogue is filled; otherwise the store would wake with no guns and
        // create no keys for them.
        go->setActive(false);
        auto* store = go->addComponent<WeaponManagerStore>();
        // The id equals the position in the list, which the store expects. Prices follow it, so
        // gun 0 is free and gun 2 costs 2000.
        for (int i = 0; i < guns; ++i) store->gunModels.push_back(makeGun(i, 1000 * i));
        go->setActive(true);
        return store;
    }
};

TEST_F(GunsTest, FreshInstallOwnsTheFirstGunAndCreatesEveryLevelKey) {
    WeaponManagerStore* store = startStore();
    EXPECT_EQ(GameController::Instance()->weaponManager.get(), store);
    for (int gun = 0; gun < 4; ++gun) {
        // The default of -1 tells a stored 0 from a key that was not written.
        EXPECT_EQ(Prefs::getInt("GunUnlocked" + std::to_string(gun), -1), gun == 0 ? 1 : 0);
        EXPECT_EQ(store->GetIsGunUnlocked(gun), gun == 0);
        for (const char* item : kItemNames) {
            const std::string key = "Gun" + std::to_string(gun) + item;
            EXPECT_TRUE(Prefs::hasKey(key)) << key;
            EXPECT_EQ(Prefs::getInt(key, -1), 0) << key;
        }
    }
    // Four ownership keys, plus six level keys for each of the four guns.
    EXPECT_EQ(writes(), 4 + 24);
    EXPECT_FALSE(store->GetIsGunUnlocked(4));  // beyond the catalogue: not owned
}

TEST_F(GunsTest, StoredOwnershipAndLevelsAreKept) {
    // An explicit 0 for the first gun must win over the rule that a fresh install owns it.
    Prefs::setInt("GunUnlocked0", 0);
    Prefs::setInt("GunUnlocked2", 1);
    Prefs::setInt("Gun2Damage", 2);
    Prefs::resetStats();
    WeaponManagerStore* store = startStore();
    EXPECT_FALSE(store->GetIsGunUnlocked(0));
    EXPECT_TRUE(store->GetIsGunUnlocked(2));
    EXPECT_EQ(Prefs::getInt("GunUnlocked0", -1), 0);
    GunModel* gun = store->GetGunModelWithId(2);
    EXPECT_EQ(gun->GetDamageItem()->purchasedIndex, 2);
    // Stored level 2 picks the third of {20, 25, 30}, so derived values are already set at
    // start-up.
    EXPECT_FLOAT_EQ(gun->damage, 30);
    EXPECT_EQ(writes(), 2 + 23);  // the two missing unlock keys and the missing level keys
}

TEST_F(GunsTest, UpgradeStopsAtTheLastLevelAndStoresEachStep) {
    WeaponManagerStore* store = startStore();
    UpgradeItem* clip = store->GetGunModelWithId(1)->GetClipSizeItem();
    ASSERT_EQ(clip->lastLevel(), 2);
    // The third purchase finds the last level: the index stays at 2, but the key is still written
    // once.
    for (int expected : {1, 2, 2}) {
        Prefs::resetStats();
        clip->incrementPurchasedIndex(1);
        EXPECT_EQ(clip->purchasedIndex, expected);
        EXPECT_EQ(Prefs::getInt("Gun1ClipSize", -1), expected);
        EXPECT_EQ(writes(), 1);
    }
    EXPECT_FLOAT_EQ(clip->GetCurrentItemValues(), 14);
    EXPECT_EQ(clip->GetCurrentItemCost(), 200);
}

TEST_F(GunsTest, BuyingAnUpgradeLeavesTheDerivedValuesUntilTheyAreUpdated) {
    GunModel* gun = startStore()->GetGunModelWithId(0);
    EXPECT_FLOAT_EQ(gun->damage, 20);
    // Buying by id raises and stores the level but leaves gun->damage at 20. Code that uses the
    // derived fields has to call updateAllValues afterwards, which then reads 25 for level 1.
    gun->BuyUpgradeById(1);
    EXPECT_EQ(Prefs::getInt("Gun0Damage", -1), 1);
    EXPECT_EQ(gun->GetDamageItem()->purchasedIndex, 1);
    EXPECT_FLOAT_EQ(gun->damage, 20);
    gun->updateAllValues();
    EXPECT_FLOAT_EQ(gun->damage, 25);

    gun->upgradeClipSize();  // these two update at once
    EXPECT_EQ(gun->clipSize, 12);
    gun->upgradeDamage();
    EXPECT_FLOAT_EQ(gun->damage, 30);
    EXPECT_EQ(Prefs::getInt("Gun0Damage", -1), 2);
}

TEST_F(GunsTest, DerivedValuesAreWhole16BitNumbersHalvesToEven) {
    struct Case {
        int item;
        float value;
        float expected;
    };
    GunModel gun = makeGun(0, 0);
    datatest::LogLines log;
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The fire rate
    // is the exception and keeps its fraction.
    for (auto c : {Case{GunModel::Zoom, 2.5f, 2}, Case{GunModel::Zoom, 3.5f, 4},
                   Case{GunModel::Damage, 12.5f, 12}, Case{GunModel::ReloadTime, 1.5f, 2},
                   Case{GunModel::ReloadTime, -2.5f, -2}, Case{GunModel::ClipSize, 17.4f, 17},
                   Case{GunModel::TotalBullets, 80.6f, 81}, Case{GunModel::FireRate, 0.35f, 0.35f},
                   Case{GunModel::ClipSize, 32767, 32767}}) {
        // A table of one value is enough because a new gun's items are at level 0.
        gun.upgradeItems[size_t(c.item)].values = {c.value};
        gun.updateAllValues();
        // Listed in the order of the item ids, so that c.item picks the field derived from the
        // changed item.
        const float got[] = {float(gun.clipSize), gun.damage,   gun.reloadTime,
                             gun.zoomValue,       gun.fireRate, float(gun.totalBullets)};
        EXPECT_FLOAT_EQ(got[c.item], c.expected) << kItemNames[c.item] << " " << c.value;
    }
    // 32767 is the top of the range and still fits, so it must not be logged.
    EXPECT_EQ(log.count("16-bit"), 0);
}

// Values beyond the 16-bit range are a catalogue fault: held at the range's ends and logged.
TEST_F(GunsTest, DerivedValuesOutsideTheRangeAreHeldAndLogged) {
    GunModel gun = makeGun(0, 0);
    gun.upgradeItems[GunModel::ClipSize].values = {40000};
    gun.upgradeItems[GunModel::Damage].values = {-1e9f};
    // NaN lies beyond neither end, so it reads as 0 instead of being held to one, and is logged
    // like the other two.
    gun.upgradeItems[GunModel::Zoom].values = {NAN};
    datatest::LogLines log;
    gun.updateAllValues();
    EXPECT_EQ(gun.clipSize, 32767);
    EXPECT_FLOAT_EQ(gun.damage, -32768);
    EXPECT_FLOAT_EQ(gun.zoomValue, 0);
    EXPECT_EQ(log.count("16-bit"), 3);
}

// A level stored beyond the item's levels (a catalogue that lost a level, a damaged store) must
// not read outside the table at start-up.
TEST_F(GunsTest, StoredLevelOutsideTheItemIsHeldToItsLevels) {
    // Both items have levels 0 to 2, so 7 is held to 2 and -3 to 0. The values that follow are 14
    // and 20.
    Prefs::setInt("Gun1ClipSize", 7);
    Prefs::setInt("Gun1Damage", -3);
    datatest::LogLines log;
    WeaponManagerStore* store = startStore();
    GunModel* gun = store->GetGunModelWithId(1);
    EXPECT_EQ(gun->GetClipSizeItem()->purchasedIndex, 2);
    EXPECT_EQ(gun->clipSize, 14);
    EXPECT_EQ(gun->GetDamageItem()->purchasedIndex, 0);
    EXPECT_FLOAT_EQ(gun->damage, 20);
    EXPECT_EQ(log.count("is outside 0..2"), 2);
    EXPECT_EQ(Prefs::getInt("Gun1ClipSize"), 7);  // left for the next upgrade to rewrite
    // The level in memory is already the last, so the purchase raises nothing, but its write
    // replaces the stored 7 with 2.
    gun->BuyUpgradeById(0);
    EXPECT_EQ(Prefs::getInt("Gun1ClipSize"), 2);
}

TEST_F(GunsTest, LookupsOutsideTheTablesAreNullOrZero) {
    WeaponManagerStore* store = startStore();
    // Capturing starts after the store is up, so the count at the end covers the lookups alone.
    datatest::LogLines log;
    EXPECT_EQ(store->GetGunModelWithId(-1), nullptr);
    EXPECT_EQ(store->GetGunModelWithId(4), nullptr);
    GunModel* gun = store->GetGunModelWithId(3);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->GetUpgradeItemById(6), nullptr);
    EXPECT_EQ(gun->GetUpgradeItemById(5), &gun->upgradeItems[5]);
    UpgradeItem* reload = gun->GetUpgradeItemById(GunModel::ReloadTime);
    EXPECT_FLOAT_EQ(reload->GetItemValuesById(1), 1.2f);
    EXPECT_FLOAT_EQ(reload->GetItemValuesById(2), 0);
    EXPECT_EQ(reload->GetItemCostById(-1), 0);
    reload->setPurchasedIndex(9);  // memory only, unchecked: the getters are
    EXPECT_FLOAT_EQ(reload->GetCurrentItemValues(), 0);
    EXPECT_EQ(Prefs::getInt("Gun3ReloadTime", -1), 0);
    gun->BuyUpgradeById(17);
    // The misses are guns -1 and 4, item 6, value 2, cost -1, the current value at level 9, and
    // the purchase of item 17.
    EXPECT_EQ(log.lines.size(), 7u);  // one error line for each miss above
}

// The weapons screen's purchases, paid in cash by the caller.
TEST_F(GunsTest, BuyingAGunAndItsUpgradesWithCash) {
    WeaponManagerStore* store = startStore();
    auto* wallet = GameObject::create("Wallet")->addComponent<StoreManager>();
    wallet->addCash(2500);

    GunModel* gun = store->GetGunModelWithId(2);
    ASSERT_EQ(gun->weaponCost, 2000);
    ASSERT_FALSE(store->GetIsGunUnlocked(2));
    // PurchaseGun only records ownership. Checking the balance and taking the cash is up to the
    // caller; here 2500 less 2000 leaves 500.
    wallet->consumeCash(gun->weaponCost);
    store->PurchaseGun(2);
    EXPECT_TRUE(store->GetIsGunUnlocked(2));
    EXPECT_EQ(Prefs::getInt("GunUnlocked2"), 1);

    UpgradeItem* clip = gun->GetClipSizeItem();
    auto tryUpgrade = [&] {
        // This has to come before the price lookup: a level outside the table reads as cost 0,
        // which would pass the cash check as a free upgrade.
        if (clip->purchasedIndex >= clip->lastLevel()) return false;  // nothing to offer
        const int price = clip->GetItemCostById(clip->purchasedIndex + 1);
        if (wallet->GetTotalCashCount() < price) return false;
        gun->BuyUpgradeById(clip->id);
        wallet->consumeCash(price);
        return true;
    };
    EXPECT_TRUE(tryUpgrade());   // level 1 for 100
    EXPECT_TRUE(tryUpgrade());   // level 2 for 200
    EXPECT_FALSE(tryUpgrade());  // last level reached
    // 500 less 100 and 200; the refused third try took nothing.
    EXPECT_EQ(wallet->GetTotalCashCount(), 200);
    EXPECT_EQ(Prefs::getInt("Gun2ClipSize"), 2);
}

TEST_F(GunsTest, OwnershipAndUpgradesSurviveARestart) {
    // The fixture starts with an in-memory store, while restart() reopens the file. Without this
    // line the purchases would not be in that file.
    ASSERT_TRUE(Prefs::open(storeFile()));
    WeaponManagerStore* store = startStore();
    store->PurchaseGun(3);
    store->GetGunModelWithId(3)->upgradeDamage();
    store->GetGunModelWithId(0)->BuyUpgradeById(GunModel::TotalBullets);

    restart();
    // The restart tore down the world, so the old store and the guns inside it are gone and the
    // pointer has to be replaced.
    store = startStore();
    EXPECT_TRUE(store->GetIsGunUnlocked(0));
    EXPECT_TRUE(store->GetIsGunUnlocked(3));
    EXPECT_FALSE(store->GetIsGunUnlocked(1));
    EXPECT_FLOAT_EQ(store->GetGunModelWithId(3)->damage, 25);
    EXPECT_EQ(store->GetGunModelWithId(0)->totalBullets, 150);
    // The first start created all the keys, so the second one finds nothing to add.
    EXPECT_EQ(writes(), 0);
}

TEST_F(GunsTest, SecondStoreGoesAndDoesNotReadThePreferencesAgain) {
    WeaponManagerStore* first = startStore();
    Prefs::resetStats();
    GameObject* dup = GameObject::create("Again");
    dup->setActive(false);
    dup->addComponent<WeaponManagerStore>()->gunModels.push_back(makeGun(0, 0));
    // The raw pointer cannot show that its object was destroyed; the Ref turns false. After the
    // activation below, dup must not be used.
    engine::Ref<GameObject> dupRef(dup);
    dup->setActive(true);
    EXPECT_FALSE(dupRef);
    // The duplicate has to go before it touches the preferences, and the controller must keep
    // pointing at the first store.
    EXPECT_EQ(Prefs::stats().reads + writes(), 0);
    EXPECT_EQ(GameController::Instance()->weaponManager.get(), first);
}

TEST_F(GunsTest, CatalogueFaultsAreLogged) {
    // A plain object with no scene around it does not wake by itself, so the faults can be put in
    // first and the initialisation called by hand.
    WeaponManagerStore store;
    store.gunModels = {makeGun(0, 0), makeGun(5, 0)};
    // The name follows the gun's id in the key, so a leading digit makes keys ambiguous: gun 1
    // with 2Damage would share Gun12Damage with gun 12.
    store.gunModels[0].upgradeItems[1].name = "2Damage";
    // Removes the item with the highest id, TotalBullets, so the others keep their positions.
    store.gunModels[0].upgradeItems.pop_back();
    datatest::LogLines log;
    store.InitializeGunPrefs();
    EXPECT_TRUE(log.contains("gun 1 (Gun5) has the id 5"));
    EXPECT_TRUE(log.contains("has 5 upgrade items, not 6"));
    EXPECT_TRUE(log.contains("starts with a digit"));
    EXPECT_EQ(store.gunModels[0].totalBullets, 0);  // the missing item reads as 0
}

TEST_F(GunsTest, LoadoutDefaults) {
    Guns guns;
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(guns.defaultGunsIds, (std::vector<int>{0, 1}));
    EXPECT_TRUE(guns.gunItems.empty());
    GunItem item;
    EXPECT_EQ(item.gunId, 0);
    EXPECT_EQ(item.clipSize, 10);
    EXPECT_EQ(item.totalAmmos, 10);
}

}  // namespace
