// The shipped gun catalogue: every gun of the weapon family with its six properties.
#include <cmath>
#include <cstdint>
#include <set>

#include "DataTestSupport.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/data/DataTypes.h"
#include "game/data/GameController.h"
#include "game/data/WeaponManagerStore.h"

using engine::Prefs;

namespace {

// Loads the weapon store template from the game's own assets and checks its data against the rules
// the gun code depends on. SetUp registers the data types and sets the assets root before loading,
// then instantiates the template, which makes the store available through GameController. Log
// lines from that phase are kept in loadLog for a case to judge, while the other cases walk
// gunModels by index or id.
class GunCatalogueTest : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        registerDataTypes();
        engine::Resources::setAssetsRoot(GAME_ASSETS_DIR);
        datatest::LogLines log;
        auto t = engine::Resources::loadTemplate("Managers/WeaponManagerStore");
        ASSERT_NE(t, nullptr);
        engine::instantiate(t);
        store = GameController::Instance()->weaponManager.get();
        ASSERT_NE(store, nullptr);
        // The capture is local to SetUp and ends with it, so its lines are copied out for the test
        // body.
        loadLog = log.lines;
    }
    WeaponManagerStore* store = nullptr;
    std::vector<engine::LogEntry> loadLog;
};

TEST_F(GunCatalogueTest, LoadsCleanlyAndOwnsOnlyTheFirstGun) {
    // Any line logged while loading fails the case and is shown as the failure text.
    for (auto& l : loadLog) ADD_FAILURE() << l.message;
    ASSERT_EQ(store->gunModels.size(), 22u);
    for (size_t i = 0; i < store->gunModels.size(); ++i) {
        EXPECT_EQ(store->GetIsGunUnlocked(int(i)), i == 0) << i;
    }
    EXPECT_EQ(store->gunModels[0].weaponCost, 0);
}

TEST_F(GunCatalogueTest, EveryGunHasSixWellFormedProperties) {
    // Listed in item id order: a property's position in upgradeItems must equal its id, because
    // lookups go by index.
    const char* names[] = {"ClipSize", "Damage", "ReloadTime", "Zoom", "FireRate", "TotalBullets"};
    std::set<std::string> gunNames;
    for (size_t g = 0; g < store->gunModels.size(); ++g) {
        const GunModel& gun = store->gunModels[g];
        SCOPED_TRACE(gun.name);
        EXPECT_TRUE(gunNames.insert(gun.name).second);
        EXPECT_EQ(gun.id, int(g));
        // The first gun is free, so 1 is added for it alone: 0 becomes 1 and passes, while every
        // other gun needs a price above 0.
        EXPECT_GT(gun.weaponCost + (g == 0), 0);
        ASSERT_EQ(gun.upgradeItems.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            const UpgradeItem& item = gun.upgradeItems[size_t(i)];
            EXPECT_EQ(item.name, names[i]);
            EXPECT_EQ(item.id, i);
            ASSERT_FALSE(item.values.empty());
            EXPECT_EQ(item.cost.size(), item.values.size());
            EXPECT_EQ(item.cost[0], 0);
            // Level 0 costs nothing and each later level must cost more than the one before: 0,
            // 100, 200 passes, 0, 100, 100 does not.
            for (size_t k = 1; k < item.cost.size(); ++k) EXPECT_GT(item.cost[k], item.cost[k - 1]);
            for (float v : item.values) {
                EXPECT_TRUE(std::isfinite(v));
                // Derived values are held to the 16-bit range, so a larger number here would be
                // cut to 32767 in play.
                EXPECT_LE(std::fabs(v), float(INT16_MAX));
                EXPECT_GE(v, 0.f);
            }
            if (i == GunModel::Zoom) {
                for (float v : item.values) EXPECT_GT(v - 20, 0) << "the zoom slider takes 20 off";
            }
        }
    }
}

TEST_F(GunCatalogueTest, GunsWithRulesOfTheirOwn) {
    auto gun = [&](int id) { return store->GetGunModelWithId(id); };
    // The projectile damage of pistol and machine-gun bullets comes from gun 1, the shotgun's
    // from gun 2; the auto-fire button is hidden for guns 2 and 6.
    EXPECT_EQ(gun(0)->name, "Pistol");
    EXPECT_EQ(gun(1)->name, "Assault Rifle");
    EXPECT_EQ(gun(2)->name, "Shotgun");
    EXPECT_EQ(gun(6)->name, "Sniper Rifle");
    EXPECT_EQ(gun(8)->name, "Remote Bomb");
    for (float v : gun(3)->GetClipSizeItem()->values) EXPECT_LE(v, 6) << "six chambers";
    for (float v : gun(9)->GetClipSizeItem()->values) EXPECT_EQ(v, 2) << "two barrels";
}

TEST_F(GunCatalogueTest, CurrentValuesFollowTheStoredLevels) {
    // Stored after the store has already read its levels, so initializeGun() is needed to bring it
    // in. Clip size has no upgrade stored and stays at its first value.
    Prefs::setInt("Gun6Damage", 3);
    GunModel* sniper = store->GetGunModelWithId(6);
    sniper->initializeGun();
    EXPECT_FLOAT_EQ(sniper->damage, sniper->GetDamageItem()->values.back());
    EXPECT_EQ(sniper->clipSize, int(sniper->GetClipSizeItem()->values[0]));
}

}  // namespace
