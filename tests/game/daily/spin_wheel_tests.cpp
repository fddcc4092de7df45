/*
 * Tests the spin wheel from the weighted draw up to the prize, the wallet and the stored day. The
 * draw is checked alone first; the fixture then builds a manager and a hand-wired screen whose
 * wheel has a single certain slot, so the outcome is known. A press on a button starts the spin,
 * frames are run until the reward panel opens, and the results are read from the wallet and the
 * preferences. The manager settles the free spin when it is created, so stored days and times have
 * to be written before it.
 */
#include <stdexcept>

#include "DailyTestKit.h"
#include "game/services/AchievementsManager.h"
#include "game/services/DailyBonusController.h"
#include "game/services/DailyLoginManager.h"
#include "game/services/DailyLoginUIController.h"
#include "game/services/ProbabilityController.h"

namespace dailytest {

// The game-services stand-in as the spin wheel finds it: by its type name.
class LeaderBoardController : public engine::Behaviour {
public:
    // Keeps the numbers in the order of the calls, so a test can compare the whole list and notice
    // a repeated unlock too.
    std::vector<int> unlocked;
    static void bind(engine::ClassInfo<LeaderBoardController>& c) {
        c.method("unlockAchievement", &LeaderBoardController::unlockAchievement);
    }
    void unlockAchievement(int no) { unlocked.push_back(no); }
};

namespace {

// Builds a table from percentages alone: slots({10, 50, 40}) has IDs 1, 2 and 3 at 0, 45 and 90
// degrees.
std::vector<BonusItem> slots(std::initializer_list<float> percents) {
    std::vector<BonusItem> out;
    int id = 1;
    for (float p : percents) out.push_back({id, p, 45.f * float(id - 1)});
    for (size_t i = 0; i < out.size(); ++i) out[i].ID = int(i) + 1, out[i].Angle = 45.f * float(i);
    return out;
}

// The draw runs from 0 to 1 and is scaled by the sum of the table, then each slot's share is taken
// off until the rest fits. Both ends are tried: 0 must give the first slot and 1 the last.
TEST(ProbabilityTest, DrawWalksDownTheSlots) {
    struct Case {
        std::vector<float> p;
        float draw;
        int index;
    } cases[] = {
        {{0.5f, 0.3f, 0.2f}, 0.6f, 1},  // 0.6 - 0.5 = 0.1 <= 0.3
        {{0.5f, 0.3f, 0.2f}, 0.0f, 0}, {{0.5f, 0.3f, 0.2f}, 1.0f, 2},
        {{0.5f, 0.3f, 0.1f}, 1.0f, 2},  // scaled to the 0.9: never past the last slot
        {{0.5f, 0.3f, 0.1f}, 0.5f, 0},  // 0.45
    };
    for (auto& c : cases)
        EXPECT_EQ(ProbabilityController::GetRandom(c.p, c.draw), c.index) << c.draw;
}

TEST(ProbabilityTest, TablesPastOneHundredPercentAreRefusedButExactlyHundredSpins) {
    EXPECT_THROW(ProbabilityController::GetRandom({0.6f, 0.5f}, 0.5f), std::runtime_error);
    // Each of these tables adds up to 100. Fractions such as 0.15 have no exact float form, so the
    // sum of a full table can miss 1 by a hair, and that must not count as too much.
    for (auto table :
         {slots({15, 15, 15, 15, 10, 10, 10, 10}), slots({20, 20, 20, 10, 10, 10, 5, 5}),
          slots({25, 25, 10, 10, 10, 10, 5, 5})}) {
        EXPECT_NO_THROW(ProbabilityController::ChoiceRandom(table));
    }
}

// The draw reorders the caller's table: 10, 50, 40 becomes 50, 40, 10, so the IDs read 2, 3, 1. A
// slot position remembered from before the call no longer holds.
TEST(ProbabilityTest, PickSortsTheSlotsLargestFirst) {
    auto table = slots({10, 50, 40});
    int index = ProbabilityController::ChoiceRandom(table);
    EXPECT_EQ(table[0].ID, 2);
    EXPECT_EQ(table[1].ID, 3);
    EXPECT_EQ(table[2].ID, 1);
    EXPECT_GE(index, 0);
    EXPECT_LE(index, 2);
}

class SpinTest : public DailyTest {
protected:
    void SetUp() override {
        DailyTest::SetUp();
        // Registered once per test. fresh() and restart() reset the engine later without
        // registering again, so the tests rely on registrations outlasting a reset.
        engine::registerClass<LeaderBoardController>();
    }
    DailyLoginManager* manager() { return make<DailyLoginManager>("DailyLogin"); }
    // The wheel with one sure prize: slot 7 (5 gold) at 135 degrees, and screen 9 around it.
    DailyLoginUIController* screen(int prize = 7, float angle = 135) {
        GameObject* go = GameObject::create("SpinScreen");
        // Asleep until every reference is set, since the screen fills its spin count and buttons
        // when it wakes.
        go->setActive(false);
        wheel = go->addComponent<DailyBonusController>();
        // One slot with 100 percent leaves the draw no choice, so a test can name the prize in
        // advance.
        wheel->BonusItems = {{prize, 100, angle}};
        arrow = GameObject::create("Arrow")->transform();
        wheel->Arrow = arrow;
        auto* ui = go->addComponent<DailyLoginUIController>();
        ui->refBonus = wheel;
        ui->playBtn = button("Play");
        ui->buyspinBtn = button("Buy");
        ui->rewardPanel = GameObject::create("RewardPanel");
        ui->rewardPanel->setActive(false);
        ui->rewardText = text("RewardText");
        ui->spinsCountText = text("Count");
        go->setActive(true);
        return ui;
    }
    // Frames until the wheel stops (the reward panel opens).
    void spinToEnd(DailyLoginUIController* ui) {
        for (int i = 0; i < 5000 && !ui->rewardPanel->activeSelf(); ++i) frame();
        // An ASSERT in a helper leaves only the helper. The calling test goes on after a failure
        // here, so its later checks may fail as well.
        ASSERT_TRUE(ui->rewardPanel->activeSelf());
    }
    // Set by screen(), and valid until the next engine reset.
    DailyBonusController* wheel = nullptr;
    engine::Transform* arrow = nullptr;
};

TEST_F(SpinTest, WheelSettlesOnTheChosenSlotAndPaysItsPrize) {
    manager();
    auto* ui = screen(7, 135);
    ui->ButtonPressed("Play");
    EXPECT_FALSE(ui->playBtn->interactable());
    EXPECT_FALSE(ui->buyspinBtn->interactable());
    spinToEnd(ui);
    // The arrow has to rest on the slot's own angle, not merely somewhere within its sector.
    EXPECT_NEAR(arrow->localEulerAngles().z, 135.f, 0.05f);
    EXPECT_EQ(ui->rewardText->text(), "You have got 5 golds");
    EXPECT_EQ(wallet->GetTotalCoinsCount(), 5);
    EXPECT_TRUE(ui->buyspinBtn->interactable());
    ui->rewardOK();
    EXPECT_FALSE(ui->rewardPanel->activeSelf());
}

TEST_F(SpinTest, PrizeTable) {
    struct Case {
        int id;
        const char* text;
        int cash, gold, medi, spins;
        bool armour;
    } cases[] = {
        {1, "You have got 300 cash", 300, 0, 0, 0, false},
        {2, "You have got a shield", 0, 0, 0, 0, true},
        {3, "You have got 500 cash", 500, 0, 0, 0, false},
        {4, "You have got 3 MediKits", 0, 0, 3, 0, false},
        {5, "You have got 2 MediKits", 0, 0, 2, 0, false},
        {6, "You have got free spin", 0, 0, 0, 1, false},
        {7, "You have got 5 golds", 0, 5, 0, 0, false},
        {8, "You have got 10 golds", 0, 10, 0, 0, false},
        {9, "unchanged", 0, 0, 0, 0, false},
    };
    for (auto& c : cases) {
        // Also renews the wallet, so each prize is counted from zero.
        fresh();
        auto* ui = screen();
        ui->rewardText->setText("unchanged");
        // Called directly, without a spin, so this covers the payout alone. ID 9 has no prize: the
        // text and the wallet stay as they were, but the panel still opens.
        ui->showRewardPopUp(c.id);
        EXPECT_EQ(ui->rewardText->text(), c.text);
        EXPECT_EQ(wallet->GetTotalCashCount(), c.cash) << c.id;
        EXPECT_EQ(wallet->GetTotalCoinsCount(), c.gold) << c.id;
        EXPECT_EQ(wallet->GetMediPackCount(), c.medi) << c.id;
        EXPECT_EQ(wallet->GetTotalSpins(), c.spins) << c.id;
        EXPECT_EQ(wallet->isArmourPurchased(0), c.armour) << c.id;
        EXPECT_FALSE(wallet->GetSelectedArmour() == 0) << c.id;  // owned, not worn
        EXPECT_TRUE(ui->rewardPanel->activeSelf());
    }
}

TEST_F(SpinTest, FreeSpinMovesToTheNextDayAndCountsForTheAchievement) {
    // Asleep until its model is in the list, so the manager wakes with the achievement it has to
    // count for.
    auto* achievements = makeAsleep<AchievementsManager>("Achievements");
    achievements->achievementModels.push_back({"Spin", "", 1, 3, 5, 0, {100, 0}, false, false});
    achievements->gameObject()->setActive(true);
    auto* m = manager();
    EXPECT_TRUE(m->isSpinAvailable);
    EXPECT_TRUE(reminded(3, "Free Spin Bonus"));
    // The manager has already sent a reminder on waking. Clearing the log proves that the second
    // one comes from the claim.
    log.clear();
    auto* ui = screen();
    EXPECT_EQ(ui->spinsCountText->text(), "X 1");
    ui->ButtonPressed("Play");
    spinToEnd(ui);
    EXPECT_EQ(Prefs::getInt("DailyLoginDay", 0), 2);
    EXPECT_EQ(Prefs::getInt("DailyLoginDay1isClaimed", 0), 1);
    EXPECT_FALSE(m->isSpinAvailable);
    EXPECT_TRUE(reminded(3, "Free Spin Bonus"));
    EXPECT_EQ(Prefs::getInt("AchievementModel1progress", 0), 1);
    EXPECT_FALSE(ui->playBtn->interactable());  // no free spin and no token left
    EXPECT_EQ(ui->spinsCountText->text(), "X 0");
}

// Two tokens and the free spin make "X 3". Play takes a token, leaving one token and the free
// spin, so the count is 2, the day stays 1 and Play can be pressed again.
TEST_F(SpinTest, PlayUsesATokenBeforeTheFreeSpin) {
    wallet->addSpins(2);
    auto* m = manager();
    auto* ui = screen();
    EXPECT_EQ(ui->spinsCountText->text(), "X 3");
    ui->ButtonPressed("Play");
    spinToEnd(ui);
    EXPECT_EQ(wallet->GetTotalSpins(), 1);
    EXPECT_TRUE(m->isSpinAvailable);
    EXPECT_EQ(Prefs::getInt("DailyLoginDay", 0), 1);
    EXPECT_EQ(ui->spinsCountText->text(), "X 2");
    EXPECT_TRUE(ui->playBtn->interactable());
}

TEST_F(SpinTest, BuyingASpinCostsThreeGoldAndLeavesTheDayAlone) {
    manager();
    auto* ui = screen(1, 0);
    // Two gold is one short of the price: the press must take nothing, open nothing and leave the
    // button usable. One more coin makes exactly 3, and the purchase empties the purse.
    wallet->addCoins(2);
    ui->ButtonPressed("buySpin");
    EXPECT_EQ(wallet->GetTotalCoinsCount(), 2);
    EXPECT_TRUE(ui->buyspinBtn->interactable());
    EXPECT_FALSE(ui->rewardPanel->activeSelf());

    wallet->addCoins(1);
    ui->ButtonPressed("buySpin");
    EXPECT_EQ(wallet->GetTotalCoinsCount(), 0);
    EXPECT_FALSE(ui->buyspinBtn->interactable());
    EXPECT_GE(uiUpdates, 1);
    spinToEnd(ui);
    EXPECT_EQ(wallet->GetTotalCashCount(), 300);
    // The day is neither moved nor marked as claimed, so the free spin is still there after a
    // bought one.
    EXPECT_EQ(Prefs::getInt("DailyLoginDay", 0), 1);
    EXPECT_EQ(Prefs::getInt("DailyLoginDay1isClaimed", 0), 0);
}

TEST_F(SpinTest, OverfullTableSpinsNothingAndKeepsTheButtonsOff) {
    manager();
    auto* ui = screen();
    // 60 and 50 make 110 percent, which the draw refuses with an exception. It is thrown after the
    // buttons were switched off, so they stay off.
    wheel->BonusItems = {{1, 60, 0}, {2, 50, 45}};
    // A button's call ends at the engine's callback boundary, which logs it.
    EXPECT_THROW(ui->ButtonPressed("Play"), std::runtime_error);
    // Two seconds of frames show that no spin was left running: the panel stays shut and the free
    // spin of day 1 is not used up.
    run(2);
    EXPECT_FALSE(ui->rewardPanel->activeSelf());
    EXPECT_FALSE(ui->playBtn->interactable());
    EXPECT_EQ(Prefs::getInt("DailyLoginDay", 0), 1);
}

TEST_F(SpinTest, FreeSpinDayState) {
    struct Case {
        int day;
        bool claimed;
        double hoursSinceTime;
        bool available;
        int dayAfter;
    } cases[] = {
        {2, true, 5, false, 2},   // claimed, less than a day: nothing
        {2, true, 30, false, 3},  // claimed, a day on: next day, still nothing this run
        {2, false, 1, false, 2},  // started again right after a claim: not yet
        {2, false, 25, true, 2},  // a whole day after the claim
        {1, false, 1, true, 1},   // the first day does not wait
    };
    for (auto& c : cases) {
        fresh();
        Prefs::setInt("DailyLoginStarted", 1);
        Prefs::setInt("DailyLoginDay", c.day);
        if (c.claimed) Prefs::setInt("DailyLoginDay" + std::to_string(c.day) + "isClaimed", 1);
        Prefs::setString(
            "DailyLoginTime",
            StoredTime::encode(DailyClock::now() -
                               std::int64_t(c.hoursSinceTime * 3600) * StoredTime::TicksPerSecond));
        // The manager judges the stored state as it is created. For a claimed day 2 after 30 hours
        // it moves the day to 3 but offers no spin in this run; unclaimed, 25 hours hold a whole
        // day and the spin is offered.
        auto* m = manager();
        EXPECT_EQ(m->isSpinAvailable, c.available) << c.day << " " << c.hoursSinceTime;
        EXPECT_EQ(Prefs::getInt("DailyLoginDay", 0), c.dayAfter)
            << c.day << " " << c.hoursSinceTime;
    }
}

TEST_F(SpinTest, RestartRightAfterTheFreeSpinOffersNoOther) {
    manager();
    auto* ui = screen();
    ui->ButtonPressed("Play");
    spinToEnd(ui);
    restart();
    // The clock survives restart(), so the waits add up: 2 hours after the claim is too early, and
    // 23 more make 25. The run in between must not renew the stamp, or the last check would see
    // only 23 hours.
    later(2);
    EXPECT_FALSE(manager()->isSpinAvailable);
    restart();
    later(23);
    EXPECT_TRUE(manager()->isSpinAvailable);
}

TEST_F(SpinTest, ReachingDayFourUnlocksTheGameServicesAchievement) {
    auto* services = make<LeaderBoardController>("Services");
    Prefs::setInt("DailyLoginStarted", 1);
    Prefs::setInt("DailyLoginDay", 3);
    manager()->UpdateNextDay();
    EXPECT_EQ(Prefs::getInt("DailyLoginDay", 0), 4);
    // Moving from day 3 to day 4 must unlock number 3, and exactly once, as the whole list is
    // compared.
    EXPECT_EQ(services->unlocked, std::vector<int>{3});
}

TEST_F(SpinTest, DuplicateManagerRemovesItsObject) {
    auto* first = manager();
    GameObject* dup = GameObject::create("Dup");
    // Taken before the component is added, because adding it destroys the object at once. The
    // reference then reads as null, while the raw pointer must not be used any more.
    engine::Ref<GameObject> dupRef(dup);
    dup->addComponent<DailyLoginManager>();
    EXPECT_FALSE(dupRef);
    EXPECT_EQ(GameController::Instance()->dailyLoginManager.get(), first);
}

}  // namespace
}  // namespace dailytest
