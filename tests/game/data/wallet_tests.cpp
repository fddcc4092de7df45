// The wallet: balances in the preferences, earn, spend, refuse-by-caller, armour, overflow.
#include <climits>
#include <functional>

#include "DataTestSupport.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"

using engine::GameObject;
using engine::Prefs;

namespace {

// Adds a wallet component once the base fixture is set up. The pointer does not own the component,
// so a test that restarts the game has to create a new wallet and use that.
class WalletTest : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        wallet = GameObject::create("Store")->addComponent<StoreManager>();
    }
    StoreManager* wallet = nullptr;
};

// With no keys stored the counts read as 0 and the selected armour as -1, which stands for none.
// Reading must not write the defaults back, hence the zero writes.
TEST_F(WalletTest, FreshInstallReadsDefaults) {
    EXPECT_EQ(wallet->GetTotalCashCount(), 0);
    EXPECT_EQ(wallet->GetTotalCoinsCount(), 0);
    EXPECT_EQ(wallet->GetTotalXPCount(), 0);
    EXPECT_EQ(wallet->GetTotalSpins(), 0);
    EXPECT_EQ(wallet->GetMediPackCount(), 0);
    EXPECT_EQ(wallet->GetMissileCount(), 0);
    EXPECT_EQ(wallet->GetAirStrikeCount(), 0);
    EXPECT_EQ(wallet->GetGernadesCount(), 0);
    EXPECT_EQ(wallet->GetSelectedArmour(), -1);
    EXPECT_FALSE(wallet->isArmourPurchased(2));
    EXPECT_EQ(writes(), 0);
}

// The component registers itself with the GameController when it is added. Its scene is kept
// across loads, so the registered reference outlives a change of level.
TEST_F(WalletTest, FirstInstanceRegistersAndIsKeptAcrossLoads) {
    EXPECT_EQ(GameController::Instance()->storeManager.get(), wallet);
    EXPECT_TRUE(wallet->gameObject()->scene()->keepsAcrossLoads());
}

struct Step {
    const char* what;
    std::function<void(StoreManager&)> run;
};
// One row of the table: the value stored under key beforehand, the calls to make in order, and the
// value the same key must hold afterwards.
struct BalanceCase {
    const char* name;
    const char* key;
    int stored;  // INT_MIN = absent
    std::vector<Step> steps;
    int expected;
    // GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes
    // of the struct.
    friend void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.name; }
};

class BalanceTable : public WalletTest, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(BalanceTable, StoresTheResult) {
    const BalanceCase& c = GetParam();
    if (c.stored != INT_MIN) Prefs::setInt(c.key, c.stored);
    for (auto& s : c.steps) s.run(*wallet);
    // Reads the store directly, not through the wallet. The odd default keeps a key that was never
    // written from passing as an expected 0.
    EXPECT_EQ(Prefs::getInt(c.key, -12345), c.expected);
}

// q is captured by value because the step is kept in the table and runs long after this function
// has returned.
Step cash(int q) {
    return {"addCash", [q](StoreManager& w) { w.addCash(q); }};
}
Step payCash(int q) {
    return {"consumeCash", [q](StoreManager& w) { w.consumeCash(q); }};
}

// Starting values differ by item. Cash begins at 0: 500 + 500 - 800 = 200. Spending coins from -50
// counts from 0 and stores -10. Grenades with no stored count begin at 1, so a gift of 2 stores 3.
// Spins stop at 0, but items do not: 0 medic packs and a gift of -1 store -1. Spending a negative
// amount adds: 0 minus INT_MIN does not fit an int and becomes INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Wallet, BalanceTable,
    ::testing::Values(
        BalanceCase{
            "EarnTwiceThenSpend", "TotalCash", INT_MIN, {cash(500), cash(500), payCash(800)}, 200},
        BalanceCase{"SpendFromNegativeCountsFromZero",
                    "TotalCoins",
                    -50,
                    {{"consumeCoins", [](StoreManager& w) { w.consumeCoins(10); }}},
                    -10},
        BalanceCase{"CoinsEarned",
                    "TotalCoins",
                    7,
                    {{"addCoins", [](StoreManager& w) { w.addCoins(5); }}},
                    12},
        BalanceCase{"SpinNeverBelowZero",
                    "TotalSpins",
                    INT_MIN,
                    {{"consumeSpin", [](StoreManager& w) { w.consumeSpin(); }}},
                    0},
        BalanceCase{"SpinSpent",
                    "TotalSpins",
                    3,
                    {{"addSpins", [](StoreManager& w) { w.addSpins(2); }},
                     {"consumeSpin", [](StoreManager& w) { w.consumeSpin(); }}},
                    4},
        BalanceCase{"GiftGrenadesCountFromOne",
                    "Gernades",
                    INT_MIN,
                    {{"GiveGernades", [](StoreManager& w) { w.GiveGernades(2); }}},
                    3},
        BalanceCase{"ItemSpentBelowZeroIsNotStopped",
                    "MedicPackCount",
                    0,
                    {{"GiveMediPack", [](StoreManager& w) { w.GiveMediPack(-1); }}},
                    -1},
        BalanceCase{"MissilesGiven",
                    "MissilesCount",
                    INT_MIN,
                    {{"GiveMissile", [](StoreManager& w) { w.GiveMissile(3); }}},
                    3},
        BalanceCase{"AirStrikeUsed",
                    "AirStrikeCount",
                    2,
                    {{"GiveAirStrike", [](StoreManager& w) { w.GiveAirStrike(-1); }}},
                    1},
        BalanceCase{
            "XPEarned", "TotalXP", 90, {{"addXP", [](StoreManager& w) { w.addXP(15); }}}, 105},
        // Sums beyond the int range stop at its ends instead of wrapping.
        BalanceCase{"CashSaturatesHigh", "TotalCash", INT_MAX - 5, {cash(10)}, INT_MAX},
        BalanceCase{"CashAddSaturatesLow", "TotalCash", INT_MIN + 1, {cash(-10)}, INT_MIN},
        BalanceCase{"NegativeSpendSaturatesHigh", "TotalCash", 0, {payCash(INT_MIN)}, INT_MAX},
        BalanceCase{"NegativeSpendAtTopStays", "TotalCash", INT_MAX, {payCash(-1)}, INT_MAX},
        BalanceCase{"SpinFromLowestStaysZero",
                    "TotalSpins",
                    INT_MIN,
                    {{"consumeSpin", [](StoreManager& w) { w.consumeSpin(); }}},
                    0},
        BalanceCase{"ItemsSaturate",
                    "Gernades",
                    INT_MAX,
                    {{"GiveGernades", [](StoreManager& w) { w.GiveGernades(1); }}},
                    INT_MAX}),
    [](const auto& info) { return std::string(info.param.name); });

// The game's purchase path: the caller compares the balance with the price and refuses, so a
// purchase never leaves a negative balance.
TEST_F(WalletTest, CallerRefusesWhatTheBalanceCannotPay) {
    wallet->addCash(300);
    // Stands for the caller. consumeCash does not refuse by itself, so the comparison must come
    // first. It is a strict less-than, so a price equal to the balance goes through: 300 - 200
    // leaves 100, a second 200 is refused, and 100 brings it to 0.
    auto buy = [&](int price) {
        if (wallet->GetTotalCashCount() < price) return false;
        wallet->consumeCash(price);
        return true;
    };
    EXPECT_TRUE(buy(200));
    EXPECT_FALSE(buy(200));
    EXPECT_EQ(wallet->GetTotalCashCount(), 100);
    EXPECT_TRUE(buy(100));
    EXPECT_EQ(Prefs::getInt("TotalCash"), 0);
}

// An absent count reads as 0, yet the first gift adds to 1. The count therefore goes from 0 to 3
// after a gift of 2, and code that shows the difference cannot assume it equals the gift.
TEST_F(WalletTest, GrenadeCountReadsZeroBeforeTheFirstGift) {
    EXPECT_EQ(wallet->GetGernadesCount(), 0);
    wallet->GiveGernades(2);
    EXPECT_EQ(wallet->GetGernadesCount(), 3);
}

TEST_F(WalletTest, BoughtArmourLastsOneGame) {
    wallet->setArmourPurchased(1);
    wallet->SetSelectedArmour(1);
    EXPECT_TRUE(wallet->isArmourPurchased(1));
    // The HUD's armour command.
    int worn = wallet->GetSelectedArmour();
    // The worn armour has to be read before this call, since the selection is -1 afterwards and no
    // longer says which armour to consume.
    wallet->SetSelectedArmourNone();
    wallet->consumeArmour(worn);
    // The default of 99 tells a value that was really stored from a key that is absent.
    EXPECT_EQ(Prefs::getInt("SelectedArmour", 99), -1);
    EXPECT_EQ(Prefs::getInt("PurchaseArmour1", 99), 0);
    EXPECT_FALSE(wallet->isArmourPurchased(1));
}

TEST_F(WalletTest, EveryChangeIsWrittenAtOnceAndEveryQueryReadsTheStore) {
    // Drops the writes made during set-up, so the count below belongs to addCash alone.
    Prefs::resetStats();
    wallet->addCash(10);
    EXPECT_EQ(writes(), 1);
    Prefs::setInt("TotalCash", 77);  // changed behind the wallet's back
    // A balance cached in the component would still read 10 here.
    EXPECT_EQ(wallet->GetTotalCashCount(), 77);
}

TEST_F(WalletTest, BalanceSurvivesARestart) {
    // Opens a store backed by a file, as the balances have to be read back from disk after the
    // restart.
    ASSERT_TRUE(Prefs::open(storeFile()));
    wallet->addCash(1200);
    wallet->consumeCash(200);
    wallet->addCoins(30);
    wallet->setArmourPurchased(0);
    restart();
    auto* again = GameObject::create("Store")->addComponent<StoreManager>();
    // The new wallet must take the registered place; a reference left over from before the restart
    // must not block it.
    EXPECT_EQ(GameController::Instance()->storeManager.get(), again);
    // 1200 earned less 200 spent. The armour checked below has index 0, which is a valid armour
    // and not a sign for none.
    EXPECT_EQ(again->GetTotalCashCount(), 1000);
    EXPECT_EQ(again->GetTotalCoinsCount(), 30);
    EXPECT_TRUE(again->isArmourPurchased(0));
}

TEST_F(WalletTest, PackTablesDefaults) {
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the commas inside the braces.
    EXPECT_EQ(wallet->mediPackCoinPrice, (std::vector<int>{200, 500, 800}));
    EXPECT_EQ(wallet->armourPackCoinPrice, (std::vector<int>{200, 400, 600, 1000}));
    EXPECT_EQ(wallet->armourPackItemCount, (std::vector<int>{120, 140, 160, 200}));
}

}  // namespace
