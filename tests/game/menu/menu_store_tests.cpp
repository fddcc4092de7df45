// The currency store and the weapons screen on the shipped menu: prices against balances, the
// armour states, the carousels, the inner screens, the in-level panel, gun purchases and
// upgrades, and refusals that show.
#include "MenuTestKit.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/data/WeaponManagerStore.h"
#include "game/frontend/StoreUIController.h"
#include "game/frontend/UpgradeItemUI.h"
#include "game/frontend/WeaponsUIController.h"

using namespace menutest;

namespace {

// Takes "updateTask" as the daily-task manager would.
class TaskRecorder : public engine::Behaviour {
public:
    std::vector<int> tasks;
    static void bind(engine::ClassInfo<TaskRecorder>& c) {
        c.method("updateTask", &TaskRecorder::updateTask);
    }
    void updateTask(int type) { tasks.push_back(type); }
};

// Opens the store directly through the switcher, without a stage chosen first.
class Store : public MenuTest {
protected:
    void openStore() {
        loadMenu();
        switcher->setScreen(6);
        frame();
        store = switcher->allScreens[6]->getComponent<StoreUIController>();
    }
    // Counts the refusal panels by name. A lookup by path would tell only whether there is one,
    // while the tests also need to know that a purchase raised exactly one or none.
    static int countPanels() {
        int n = 0;
        for (auto* go : engine::GameObject::findGameObjectsWithTag("Untagged"))
            n += go->name() == "NotEnoughCashUI(Clone)";
        return n;
    }
    // Path of an object on one of the store's inner screens.
    std::string inner(const char* path) { return std::string(kScreens) + "Store/Inner/" + path; }
    StoreUIController* store = nullptr;
};

// Opens the weapons screen directly through the switcher, on a fresh wallet unless a test adds
// money.
class Weapons : public MenuTest {
protected:
    void openWeapons() {
        loadMenu();
        switcher->setScreen(8);
        frame();
        screen = switcher->allScreens[8]->getComponent<WeaponsUIController>();
    }
    std::string w(const std::string& path) { return std::string(kScreens) + "Weapons/" + path; }
    WeaponsUIController* screen = nullptr;
};

}  // namespace

TEST_F(Store, PurchasesAreChargedOnlyWhenTheBalanceCoversThePrice) {
    struct Case {
        const char* what;
        int index, cash, coins;
        int cashAfter, coinsAfter, medi, missiles, strikes, panelsShown;
    };
    // Each price is tried at or just below its edge. Medi pack 2 costs 800 cash and gives 5: a
    // balance of 800 ends at 0, while 799 is refused and kept. Missile pack 1 takes 500 coins for
    // 3 missiles, and 99 coins do not cover air strike pack 0.
    const Case cases[] = {{"medi", 2, 800, 0, 0, 0, 5, 0, 0, 0},
                          {"medi", 2, 799, 0, 799, 0, 0, 0, 0, 1},
                          {"missile", 1, 0, 500, 0, 0, 0, 3, 0, 0},
                          {"strike", 0, 0, 99, 0, 99, 0, 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.cash) + "/" +
                     std::to_string(c.coins));
        // Gives each case an empty wallet and a new world. The order matters: TearDown removes the
        // scratch folder, and SetUp could not create its links there while the old ones exist. The
        // pointers from the last case are dead after this, so openStore fetches new ones.
        TearDown();
        SetUp();
        openStore();
        wallet()->addCash(c.cash);
        wallet()->addCoins(c.coins);
        std::string what = c.what;
        if (what == "medi") {
            // Medi packs are chosen first and bought with a second call; the missile and air
            // strike calls do both at once.
            store->MediPackClicked(c.index);
            store->MediPackBuyClicked();
        } else if (what == "missile") {
            store->MissilePackClicked(c.index);
        } else {
            store->AirStrikePackClicked(c.index);
        }
        frame();
        EXPECT_EQ(wallet()->GetTotalCashCount(), c.cashAfter);
        EXPECT_EQ(wallet()->GetTotalCoinsCount(), c.coinsAfter);
        EXPECT_EQ(wallet()->GetMediPackCount(), c.medi);
        EXPECT_EQ(wallet()->GetMissileCount(), c.missiles);
        EXPECT_EQ(wallet()->GetAirStrikeCount(), c.strikes);
        EXPECT_EQ(countPanels(), c.panelsShown);
        // The top bar follows every purchase, gold ones too.
        EXPECT_EQ(label("MainMenuCanvas/TopBar/Coins"), std::to_string(c.coinsAfter));
        EXPECT_EQ(label("MainMenuCanvas/TopBar/Cash"), std::to_string(c.cashAfter));
    }
}

TEST_F(Store, ArmourIsBoughtWornAtOnceAndABoughtOneIsWornForFree) {
    openStore();
    // The money runs 1000, then 600 after armour 1 for 400, then 400 after armour 0 for 200.
    // Wearing either again costs nothing.
    wallet()->addCash(1000);
    store->MainScreenitemClicked(3);
    // One step right from armour 0, so the cost and value labels below belong to armour 1.
    store->ArmourRightClicked();
    ASSERT_EQ(store->armourPackIndex, 1);
    EXPECT_EQ(label(inner("Armour/Cost")), "400");
    EXPECT_EQ(label(inner("Armour/Value")), "140");
    store->ArmourPackBuyClicked(1);
    EXPECT_TRUE(wallet()->isArmourPurchased(1));
    EXPECT_EQ(wallet()->GetSelectedArmour(), 1);
    EXPECT_EQ(wallet()->GetTotalCashCount(), 600);
    store->ArmourPackBuyClicked(1);  // worn already
    EXPECT_EQ(wallet()->GetTotalCashCount(), 600);
    store->ArmourPackLeftClicked();
    store->ArmourPackBuyClicked(0);
    EXPECT_EQ(wallet()->GetSelectedArmour(), 0);
    EXPECT_EQ(wallet()->GetTotalCashCount(), 400);
    auto* small1 = store->armourEquipBtns[1].get();
    // Only one armour is worn at a time: putting on armour 0 turns the button of armour 1 back to
    // owned.
    EXPECT_EQ(small1->sprite(), "ui/armourOwned");
    EXPECT_EQ(store->armourEquipBtns[0]->sprite(), "ui/armourWorn");
    store->ArmourRightClicked();
    store->ArmourPackBuyClicked(1);  // bought before: worn, not charged
    EXPECT_EQ(wallet()->GetSelectedArmour(), 1);
    EXPECT_EQ(wallet()->GetTotalCashCount(), 400);
    EXPECT_EQ(store->armourEquipBtnNew->sprite(), "ui/armourWorn");
    store->ArmourRightClicked();  // armour 2, not bought, too dear
    store->ArmourPackBuyClicked(2);
    // The refused armour stays unbought, and the single panel shows that none of the earlier steps
    // raised one.
    EXPECT_FALSE(wallet()->isArmourPurchased(2));
    EXPECT_EQ(countPanels(), 1);
}

TEST_F(Store, CarouselsWrapAtBothEnds) {
    openStore();
    // Three packs, so a step left from 0 lands on 2 and a step right from 2 returns to 0.
    store->ArmourPackLeftClicked();
    EXPECT_EQ(store->armourPackIndex, 2);
    store->ArmourRightClicked();
    EXPECT_EQ(store->armourPackIndex, 0);
    store->MediPackLeftClicked();
    EXPECT_EQ(store->mediPackIndex, 2);
    // The big picture can be visible only while its inner screen is open, so the check asks for it
    // just in that case.
    EXPECT_TRUE(shown(inner("MediPacks/MediBig2")) || !shown(inner("MediPacks")));
    store->MediPackRightClicked();
    EXPECT_EQ(store->mediPackIndex, 0);
    EXPECT_EQ(label(inner("MediPacks/Cost")), "200");
}

TEST_F(Store, TheStoreOpensOnItsFirstInnerScreenThenOnTheOverview) {
    openStore();
    EXPECT_TRUE(shown(inner("MediPacks")));
    store->MainScreenitemClicked(5);
    EXPECT_TRUE(shown(inner("Info")));
    store->BackClicked();  // the info panel goes back to where it came from
    EXPECT_TRUE(shown(inner("MediPacks")));
    // Back used up by the info panel must not leave the store as well.
    EXPECT_EQ(switcher->screenId, 6);
    // Leaving and coming back is what changes the opening screen: the first visit began on the
    // medi packs, the second begins on the overview.
    switcher->setScreen(0);
    switcher->setScreen(6);
    EXPECT_TRUE(shown(inner("AllItems")));
    EXPECT_FALSE(shown(inner("MediPacks")));
    store->MainScreenitemClicked(7);
    store->BackClicked();
    EXPECT_TRUE(shown(inner("MediPacks")));
}

TEST_F(Store, InALevelContinueClosesThePanelAndTheHudsOpenRestoresTheClock) {
    openStore();
    // Puts the store in its in-level role, where it is a panel over a paused game rather than a
    // menu screen.
    store->isGamePlay = true;
    engine::Time::setTimeScale(0, "test");
    store->OpenInApp(true);
    EXPECT_EQ(countPanels(), 1);
    store->ContinuePressed();
    // Continue hides the store object itself and sets the clock from 0 back to 1; without the
    // second step the level would stay frozen.
    EXPECT_FALSE(store->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FALSE(store->checkForTimescale);
}

TEST_F(Weapons, BrowsingWrapsAtBothEnds) {
    openWeapons();
    // Taken from the list, so the test still holds when guns are added.
    int last = int(screen->guns.size()) - 1;
    screen->LeftClicked();
    EXPECT_EQ(screen->currentGunId, last);
    EXPECT_TRUE(screen->guns[size_t(last)]->activeSelf());
    EXPECT_FALSE(screen->guns[0]->activeSelf());
    screen->RightClicked();
    EXPECT_EQ(screen->currentGunId, 0);
    EXPECT_EQ(label(w("GunName")), "Pistol");
}

TEST_F(Weapons, ARowShowsTheNextStepUntilThePropertyIsFull) {
    openWeapons();
    auto* row = screen->upgradeItemsArray[0].get();
    UpgradeItem item;
    // The bar shows a value as a share of the last one: 10, 20 and 40 give 0.25, 0.5 and 1. The
    // cost is that of the next level, so level 0 shows 100 and level 1 shows 200.
    item.values = {10, 20, 40};
    item.cost = {0, 100, 200};
    struct Case {
        int level;
        bool locked, button, next;
        float current, after;
        const char* cost;
    };
    // The -1 and null entries are not compared, because a full or locked row has no next step to
    // show.
    const Case cases[] = {{0, false, true, true, 0.25f, 0.5f, "100"},
                          {1, false, true, true, 0.5f, 1.f, "200"},
                          {2, false, false, false, 1.f, -1, nullptr},
                          {0, true, false, false, 0.25f, -1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        item.purchasedIndex = c.level;
        // A locked gun's row shows its current value but offers no upgrade, even though level 0
        // has a next step.
        c.locked ? row->ShowLockedDetails(item) : row->setDetails(item);
        EXPECT_EQ(row->upgradeBtn->activeSelf(), c.button);
        EXPECT_EQ(row->afterUpgradeVal->gameObject()->activeSelf(), c.next);
        EXPECT_FLOAT_EQ(row->currentVal->fillAmount(), c.current);
        if (c.next) {
            EXPECT_FLOAT_EQ(row->afterUpgradeVal->fillAmount(), c.after);
        }
        if (c.cost) {
            EXPECT_EQ(row->upgradeCost->text(), c.cost);
        }
    }
    // With a largest value of 0 the share would be 0 divided by 0; the bar must be empty instead.
    item.values = {0, 0};
    item.purchasedIndex = 0;
    row->setDetails(item);
    EXPECT_FLOAT_EQ(row->currentVal->fillAmount(), 0.f);
}

TEST_F(Weapons, AnUpgradeIsChargedStoredAndCountsForTheDaysTask) {
    openWeapons();
    // After the load: the scene's own task manager takes the slot as it wakes.
    auto* host = engine::GameObject::create("Tasks");
    engine::dontDestroyOnLoad(host);
    auto* tasks = host->addComponent<TaskRecorder>();
    engine::Ref<TaskRecorder> r(tasks);
    // The slot is declared for another type, so the reference is copied in as bytes, the way
    // pointAdsSlotAt fills the ads slot.
    std::memcpy(static_cast<void*>(&gc()->taskManager), &r, sizeof(r));
    // Enough for the first step at 400 but not for the second at 900: 50 is left over for the
    // refusal.
    wallet()->addCash(450);
    auto* row = screen->upgradeItemsArray[1].get();  // damage: 400 for the next step
    EXPECT_EQ(row->upgradeCost->text(), "400");
    row->upgradeBtnPressed();
    EXPECT_EQ(wallet()->GetTotalCashCount(), 50);
    // The key joins gun 0 and the property's name. The default of -1 tells a missing entry from a
    // stored level 0.
    EXPECT_EQ(engine::Prefs::getInt(UpgradeItem::prefKey(0, "Damage"), -1), 1);
    EXPECT_EQ(tasks->tasks, std::vector<int>{4});
    EXPECT_EQ(row->upgradeCost->text(), "900");
    row->upgradeBtnPressed();  // 50 left: refused, and the refusal shows on this screen
    EXPECT_EQ(engine::Prefs::getInt(UpgradeItem::prefKey(0, "Damage"), -1), 1);
    // Still one entry, so a refused upgrade does not count towards the daily task.
    EXPECT_EQ(tasks->tasks.size(), 1u);
    EXPECT_TRUE(shown(std::string(kScreens) + "NotEnoughCashUI(Clone)"));
}

TEST_F(Weapons, BuyingWithTooLittleCashShowsTheRefusalAndUnlocksNothing) {
    openWeapons();
    // One short of the rifle's price of 2500.
    wallet()->addCash(2499);
    screen->GunClicked(1);
    screen->GunBuyClicked();
    EXPECT_FALSE(gc()->weaponManager->GetIsGunUnlocked(1));
    EXPECT_EQ(wallet()->GetTotalCashCount(), 2499);
    EXPECT_TRUE(shown(std::string(kScreens) + "NotEnoughCashUI(Clone)"));
    // The buy button stays up so that the player can try again with more cash.
    EXPECT_TRUE(screen->purchaseBtn->activeSelf());
}
