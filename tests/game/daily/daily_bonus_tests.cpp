/*
 * Checks how time stamps are stored and how the seven-day calendar decides what to pay. The plain
 * StoredTime tests need no world; the calendar tests run on the fixture, which writes preferences
 * first, then builds the manager, then the panel. The order matters, because the manager settles
 * whether a bonus is due when it wakes, and the panel fills its cells when it is switched on.
 * Collecting goes through the panel, and the results are read back from the wallet, the
 * preferences and the cell texts.
 */
#include "DailyTestKit.h"
#include "game/services/DailyBonusManager.h"
#include "game/services/DailyBonusRewardItemUI.h"
#include "game/services/DailyBonusUIController.h"

namespace dailytest {
namespace {

// The extra 1234567 ticks are less than a second, so format still prints 10:00:00 while decode has
// to give every one of them back.
TEST(StoredTimeTest, RoundTripMarksLocalTimeAndKeepsEveryTick) {
    std::int64_t t = DailyClock::ticksOf(2024, 3, 1, 10, 0, 0) + 1234567;
    std::string text = StoredTime::encode(t);
    EXPECT_EQ(text.front(), '-');  // the local-time bit is the sign bit
    std::int64_t back = 0;
    ASSERT_TRUE(StoredTime::decode(text, back));
    EXPECT_EQ(back, t);
    EXPECT_EQ(StoredTime::format(t), "2024-03-01 10:00:00");
}

TEST(StoredTimeTest, UnreadableTextIsRefused) {
    // A preset value shows that a refused text leaves the output alone. The bad texts are an empty
    // one, letters, digits with a letter after them, a leading space and a number too large for 64
    // bits.
    std::int64_t out = 42;
    for (const char* bad : {"", "abc", "12x", " 5", "99999999999999999999999"}) {
        EXPECT_FALSE(StoredTime::decode(bad, out)) << bad;
    }
    EXPECT_EQ(out, 42);
}

TEST(StoredTimeTest, WholeDaysCutTowardZero) {
    struct Case {
        double hours;
        int days;
    } cases[] = {{23, 0}, {24, 1}, {47.9, 1}, {48, 2}, {-5, 0}, {-30, -1}};
    for (auto c : cases) {
        // The hours become whole seconds before they become ticks. 47.9 h falls short of 48 and
        // counts as 1 day, and -30 h is -1 day, not -2, because the cut goes toward zero.
        EXPECT_EQ(StoredTime::wholeDays(std::int64_t(c.hours * 3600) * StoredTime::TicksPerSecond),
                  c.days)
            << c.hours;
    }
}

class DailyBonusTest : public DailyTest {
protected:
    // A seven-day calendar: day d pays d*100 cash, day 3 pays 5 gold and a spin token.
    DailyBonusManager* makeManager() {
        GameObject* go = GameObject::create("DailyBonus");
        // The object sleeps while the list is filled, so the manager wakes with all seven days in
        // place.
        go->setActive(false);
        auto* m = go->addComponent<DailyBonusManager>();
        for (int d = 1; d <= 7; ++d) {
            DailyBonusRewardItem item;
            item.id = d;
            // The amounts follow the order of the panel's rewardImages: cash, gold, medi, spin.
            // {0, 5, 0, 1} is therefore 5 gold and one spin.
            item.reward =
                d == 3 ? std::vector<int>{0, 5, 0, 1} : std::vector<int>{d * 100, 0, 0, 0};
            m->rewardItemsList.push_back(item);
        }
        go->setActive(true);
        return m;
    }
    // The panel is returned switched off, so a test can still change a cell before setActive(true)
    // fills them. The cells are separate root objects, not children of the panel.
    DailyBonusUIController* makePanel(int cells) {
        GameObject* go = GameObject::create("Calendar");
        go->setActive(false);
        auto* panel = go->addComponent<DailyBonusUIController>();
        panel->rewardImages = {"cash", "gold", "medi", "spin"};
        for (int i = 0; i < cells; ++i) {
            auto* cell = GameObject::create(("Cell" + std::to_string(i)).c_str())
                             ->addComponent<DailyBonusRewardItemUI>();
            cell->dayText = text("DayText");
            cell->rewardVal = text("Value");
            cell->rewardImg = image("Img");
            cell->rewardImages = panel->rewardImages;
            panel->listOfItemUI.emplace_back(cell);
        }
        return panel;
    }
    // A stored calendar: day `day` started, its time stamp `hoursAgo` before now.
    static void stored(int day, double hoursAgo, bool claimed = false) {
        // Call this before makeManager(), which reads these keys as it wakes. A negative hoursAgo
        // puts the stamp in the future, as when the clock was moved back.
        Prefs::setInt("DailyBonusStarted", 1);
        Prefs::setInt("DailyBonusDay", day);
        if (claimed) Prefs::setInt("DailyBonusDay" + std::to_string(day) + "isclaimed", 1);
        Prefs::setString("DailyBonusTime",
                         StoredTime::encode(DailyClock::now() - std::int64_t(hoursAgo * 3600) *
                                                                    StoredTime::TicksPerSecond));
    }
};

// With nothing stored there is no day to wait for: day 1 is due at once, and the manager has
// registered itself with the GameController.
TEST_F(DailyBonusTest, FirstRunIsDueWithoutAStoredTime) {
    auto* m = makeManager();
    EXPECT_TRUE(m->bonusReady);
    EXPECT_EQ(m->currentDay, 1);
    EXPECT_EQ(GameController::Instance()->dailyBonusManager.get(), m);
}

TEST_F(DailyBonusTest, DueOnlyAfterOneWholeDaySinceTheLastCollection) {
    struct Case {
        double hoursAgo;
        bool claimed, ready;
    } cases[] = {
        {23, false, false},                      // collected 10:00, run 09:00 next day
        {48, false, true},                       // two days later at 10:00
        {24, false, true},  {-6, false, false},  // the clock was moved back
        {48, true, false},                       // that day was already collected
    };
    for (auto c : cases) {
        // An empty store and a new world for each case, so no claimed flag or manager carries over
        // from the one before.
        fresh();
        stored(2, c.hoursAgo, c.claimed);
        EXPECT_EQ(makeManager()->bonusReady, c.ready) << c.hoursAgo << " h ago";
    }
}

TEST_F(DailyBonusTest, DayThreePaysGoldAndASpinAndMovesToDayFourOnce) {
    // 30 hours hold one whole day, which is enough for day 3 to be due.
    stored(3, 30);
    auto* m = makeManager();
    ASSERT_TRUE(m->bonusReady);
    auto* panel = makePanel(3);
    panel->gameObject()->setActive(true);
    panel->CollectReward();
    EXPECT_EQ(wallet->GetTotalCoinsCount(), 5);
    EXPECT_EQ(wallet->GetTotalSpins(), 1);
    EXPECT_EQ(wallet->GetTotalCashCount(), 0);
    EXPECT_EQ(Prefs::getInt("DailyBonusDay", 0), 4);
    EXPECT_EQ(Prefs::getInt("DailyBonusDay3isclaimed", 0), 1);
    std::int64_t t = 0;
    ASSERT_TRUE(StoredTime::decode(Prefs::getString("DailyBonusTime"), t));
    EXPECT_EQ(t, DailyClock::now());
    EXPECT_TRUE(reminded(2, "Daily Bonus"));
    EXPECT_EQ(uiUpdates, 1);
    // The panel now shows day 4 first.
    EXPECT_EQ(panel->listOfItemUI[0]->dayText->text(), "DAY 4");

    // The day is now 4, which would pay 400 cash. The stamp was just set to the present, so no
    // whole day has passed and cash must stay at 0.
    panel->CollectReward();  // a second tap pays nothing more
    EXPECT_EQ(wallet->GetTotalCoinsCount(), 5);
    EXPECT_EQ(wallet->GetTotalCashCount(), 0);
    EXPECT_EQ(Prefs::getInt("DailyBonusDay", 0), 4);
}

TEST_F(DailyBonusTest, FinishedCalendarOffersNothing) {
    // Day 8 lies past the seven items. The 48 hours would be long enough, so only the end of the
    // list can hold the bonus back.
    stored(8, 48);
    auto* m = makeManager();
    EXPECT_FALSE(m->bonusReady);
    auto* panel = makePanel(2);
    panel->gameObject()->setActive(true);
    panel->CollectReward();
    EXPECT_EQ(wallet->GetTotalCashCount(), 0);
    EXPECT_EQ(Prefs::getInt("DailyBonusDay", 0), 8);
}

TEST_F(DailyBonusTest, CellsShowTheFirstRewardKindAndKeepContentPastTheList) {
    stored(6, 1);
    makeManager();
    auto* panel = makePanel(3);
    // The first cell shows the current day, so three cells from day 6 stand for 6, 7 and 8. Day 8
    // has no item: its cell logs a message and must keep this text.
    panel->listOfItemUI[2]->dayText->setText("old");
    panel->gameObject()->setActive(true);
    auto& cells = panel->listOfItemUI;
    EXPECT_EQ(cells[0]->dayText->text(), "DAY 6");
    EXPECT_EQ(cells[0]->rewardVal->text(), "600");
    EXPECT_EQ(cells[0]->rewardImg->sprite(), "cash");
    EXPECT_EQ(cells[1]->dayText->text(), "DAY 7");
    EXPECT_EQ(cells[2]->dayText->text(), "old");
    EXPECT_TRUE(log.contains("VX :  Daily bonus Reward Item is null"));
}

TEST_F(DailyBonusTest, CellOfAGoldDayShowsTheGoldSprite) {
    // Day 3 pays in two kinds, but a cell shows just the first amount that is not zero: 5 gold,
    // with no sign of the spin token. One hour after the stamp nothing is due, yet the cell is
    // filled all the same.
    stored(3, 1);
    makeManager();
    auto* panel = makePanel(1);
    panel->gameObject()->setActive(true);
    EXPECT_EQ(panel->listOfItemUI[0]->rewardImg->sprite(), "gold");
    EXPECT_EQ(panel->listOfItemUI[0]->rewardVal->text(), "5");
}

}  // namespace
}  // namespace dailytest
