/*
 * Feeds typed events into the daily task and achievement managers and checks the models, the
 * stored preferences, the log lines and the row widgets that result. Both fixtures build their
 * manager asleep, fill in its catalogue and then activate it, so start-up sees a complete list. An
 * event selects models by type, and rows point at the manager's own models, so a claim through a
 * row changes the same state and pays into the wallet. Cases that span days or launches move the
 * clock with later() or call restart(), after which the manager is made anew and picks up its
 * progress from the preferences.
 */
#include "DailyTestKit.h"
#include "engine/ui/RectTransform.h"
#include "game/services/AchievementModelUI.h"
#include "game/services/AchievementsManager.h"
#include "game/services/AchievementsUIController.h"
#include "game/services/DailyTaskManager.h"
#include "game/services/DailyTaskUIController.h"
#include "game/services/TaskModelUI.h"

namespace dailytest {
namespace {

// The reward pair is cash first, gold second: the default {100, 5} pays 100 cash and 5 coins when
// claimed.
TaskModel task(int id, int type, int steps, std::vector<int> reward = {100, 5}) {
    TaskModel t;
    t.name = "Task " + std::to_string(id);
    t.details = "details";
    t.id = id;
    t.type = type;
    t.totalSteps = steps;
    t.rewardType = std::move(reward);
    return t;
}

class TasksTest : public DailyTest {
protected:
    // Two days of two tasks: day 1 wins (type 9, 3 steps) and an animal (type 3, 1 step);
    // day 2 play time (type 1, 2 steps) and an upgrade (type 4, 1 step).
    DailyTaskManager* manager() {
        // Activation comes last because the manager restores stored progress as it starts and
        // needs the day lists in place by then.
        auto* m = makeAsleep<DailyTaskManager>("DailyTasks");
        DailyTaskGroup d1, d2;
        d1.id = 1;
        // Task ids start again at 1 on each day. The stored keys stay apart because they carry the
        // day as well, as in Day1Task1progress.
        d1.dailyTaskModelsList = {task(1, 9, 3), task(2, 3, 1)};
        d2.id = 2;
        d2.dailyTaskModelsList = {task(1, 1, 2), task(2, 4, 1, {0, 7})};
        m->dailyTaskGroupList = {d1, d2};
        m->gameObject()->setActive(true);
        return m;
    }
    // A row the way a row template carries it.
    static TaskModelUI* row() {
        GameObject* go = GameObject::create("Row");
        auto* r = go->addComponent<TaskModelUI>();
        r->claimButton = GameObject::create("Claim");
        r->claimButton->addComponent<engine::Image>();
        r->claimButton->addComponent<engine::Button>();
        r->claimed = GameObject::create("Claimed");
        r->heading = text("Heading");
        r->details = text("Details");
        r->stepsCount = text("Steps");
        r->reward = text("Reward");
        r->progressVal = image("Bar");
        r->rewardImage = image("RewardImg");
        // The order matches the reward pair: index 0 is the cash picture and index 1 the gold one.
        r->rewardSprites = {"cash", "gold"};
        return r;
    }
    // One message is one step. The type picks the task, not its id, so a type that the current day
    // lacks advances nothing.
    static void send(DailyTaskManager* m, int type, int times = 1) {
        for (int i = 0; i < times; ++i) m->gameObject()->sendMessage("updateTask", type);
    }
    static void claimAll(DailyTaskGroup* g) {
        // Taken by reference, so the flags land in the manager's models and not in copies. The
        // rows are not told; a test that shows them has to refresh them itself.
        for (auto& t : g->dailyTaskModelsList) {
            t.markComplete();
            t.setClaimed();
        }
    }
};

TEST_F(TasksTest, EventsAdvanceTheMatchingTaskOfTheDay) {
    auto* m = manager();
    // The task needs exactly three steps, so the third message both stores progress 3 and
    // completes it.
    send(m, 9, 3);
    TaskModel& wins = m->getCurrentDayModel()->dailyTaskModelsList[0];
    EXPECT_TRUE(wins.isCompleted);
    EXPECT_EQ(Prefs::getInt("Day1Task1progress", 0), 3);
    EXPECT_EQ(Prefs::getInt("Day1Task1isCompleted", 0), 1);
    // A fourth event must not push the counter to 4; it is only logged.
    send(m, 9);
    EXPECT_EQ(Prefs::getInt("Day1Task1progress", 0), 3);
    EXPECT_TRUE(log.contains("Day1Task1 already Completed"));
    send(m, 42);
    EXPECT_TRUE(log.contains("VX :: update model type not exist"));

    auto* r = row();
    // The row fills its widgets inside setModel, with no frame run in between. Progress 3 of 3
    // gives a bar of 1, and a task completed but not yet claimed offers an active button.
    r->setModel(&wins);
    EXPECT_EQ(r->stepsCount->text(), "3 / 3");
    EXPECT_FLOAT_EQ(r->progressVal->fillAmount(), 1.f);
    EXPECT_TRUE(r->claimButton->activeSelf());
    EXPECT_TRUE(r->claimButton->getComponent<engine::Button>()->interactable());
    // The reward has both cash and gold, yet the row shows only the cash amount and its picture.
    EXPECT_EQ(r->reward->text(), "100");
    EXPECT_EQ(r->rewardImage->sprite(), "cash");
}

TEST_F(TasksTest, ProgressSurvivesARestart) {
    send(manager(), 9, 2);
    restart();
    auto* m = manager();
    // The rebuilt catalogue sets no current step, so the 2 can only come from the preferences. The
    // next event then makes it 3 of 3.
    EXPECT_EQ(m->getCurrentDayModel()->dailyTaskModelsList[0].currentStep, 2);
    send(m, 9);
    EXPECT_TRUE(m->getCurrentDayModel()->dailyTaskModelsList[0].isCompleted);
}

TEST_F(TasksTest, ClaimPaysCashAndGoldOnceAndShowsTheMark) {
    auto* m = manager();
    send(m, 3);
    auto* r = row();
    r->setModel(&m->getCurrentDayModel()->dailyTaskModelsList[1]);
    r->ClaimPressed();
    EXPECT_EQ(wallet->GetTotalCashCount(), 100);
    EXPECT_EQ(wallet->GetTotalCoinsCount(), 5);
    EXPECT_EQ(Prefs::getInt("Day1Task2isClaimed", 0), 1);
    EXPECT_FALSE(r->claimButton->activeSelf());
    EXPECT_TRUE(r->claimed->activeSelf());
    EXPECT_EQ(uiUpdates, 1);
    // The button is hidden by now, but the method is called directly, so the claim itself has to
    // refuse a second payment.
    r->ClaimPressed();
    EXPECT_EQ(wallet->GetTotalCashCount(), 100);
}

TEST_F(TasksTest, DayMovesOnOnlyWhenAllClaimedAndADayHasPassed) {
    struct Case {
        bool allClaimed;
        double hours;
        int day;
    } cases[] = {{true, 30, 2}, {true, 5, 1}, {false, 48, 1}};
    for (auto& c : cases) {
        fresh();
        auto* m = manager();
        if (c.allClaimed)
            claimAll(m->getCurrentDayModel());
        else
            m->getCurrentDayModel()->dailyTaskModelsList[0].markComplete();
        log.clear();
        later(c.hours);
        // The return value, the stored day and the reminder have to agree: all three change
        // together or not at all.
        EXPECT_EQ(m->checkForDay(), c.day == 2) << c.hours;
        EXPECT_EQ(Prefs::getInt("DailyTaskDay", 1), c.day) << c.hours;
        EXPECT_EQ(reminded(5, "Daily Task"), c.day == 2) << c.hours;
    }
}

TEST_F(TasksTest, StartUpDoesNotSkipADayWithUnclaimedTasks) {
    manager();
    restart();
    // Two days satisfy the waiting time, so the unclaimed tasks are the only thing that holds day
    // 1.
    later(48);
    auto* m = manager();
    EXPECT_EQ(m->currentDayId, 1);
    EXPECT_EQ(Prefs::getInt("DailyTaskDay", 1), 1);
}

TEST_F(TasksTest, LastDayStaysAndAStoredDayPastTheListIsTheLastDay) {
    // There are just two days, so a stored 5 is held to day 2 and still yields a model.
    Prefs::setInt("DailyTaskDay", 5);
    auto* m = manager();
    EXPECT_EQ(m->currentDayId, 2);
    ASSERT_NE(m->getCurrentDayModel(), nullptr);
    claimAll(m->getCurrentDayModel());
    later(30);
    // All is claimed and more than a day has passed, but no day follows, so there is no move to
    // report.
    EXPECT_FALSE(m->checkForDay());
    send(m, 4);  // no crash, the last day takes it
}

TEST_F(TasksTest, PlayTimeAdvancesTypeOneEveryTwentySecondsAfterTenMinutes) {
    // The play time task exists on day 2 only.
    Prefs::setInt("DailyTaskDay", 2);
    auto* m = manager();
    TaskModel& play = m->getCurrentDayModel()->dailyTaskModelsList[0];
    // Thirty rounds of 20 seconds make 600 seconds. Each round moves both clocks, and the 0.5 s
    // frame is exact in binary, so the sum does not drift off the mark.
    for (int i = 0; i < 30; ++i) {  // 10 minutes in 20 s steps, the wall clock with it
        later(20.0 / 3600);
        run(20, 0.5f);
    }
    EXPECT_EQ(play.currentStep, 1);
    later(20.0 / 3600);
    run(20, 0.5f);
    EXPECT_EQ(play.currentStep, 2);
    EXPECT_TRUE(play.isCompleted);
}

TEST_F(TasksTest, ListRebuiltOnADayChangeHoldsOnlyTheNewDaysRows) {
    auto* m = manager();
    GameObject* screen = GameObject::create("Tasks");
    screen->setActive(false);
    auto* list = screen->addComponent<DailyTaskUIController>();
    list->dayCount = text("DayCount");
    list->scroller = GameObject::create("Rows");
    list->rowTemplate = engine::Resources::loadTemplate("Menu/DailyTaskRow");
    ASSERT_TRUE(list->rowTemplate);
    screen->setActive(true);
    frame();
    ASSERT_EQ(list->taskModelsUIList.size(), 2u);
    EXPECT_EQ(list->dayCount->text(), "DAY 1");
    claimAll(m->getCurrentDayModel());
    // claimAll changed the models behind the row's back, so this brings the widget up to date
    // before the day changes.
    list->taskModelsUIList[0]->updateUI();
    later(30);
    // Switching the screen off and on is what triggers the day check and the rebuild here; the
    // test does not call checkForDay itself.
    screen->setActive(false);
    screen->setActive(true);
    EXPECT_EQ(list->dayCount->text(), "DAY 2");
    ASSERT_EQ(list->taskModelsUIList.size(), 2u);
    // Counted without a frame in between, so the old rows must have left the scroller at once;
    // otherwise there would be 4 children.
    EXPECT_EQ(list->scroller->transform()->childCount(), 2);
    auto* first = list->taskModelsUIList[0].get();
    EXPECT_EQ(first->heading->text(), "Task 1");
    // Compares addresses: the row must point into the manager's list for day 2, or a claim would
    // change the wrong model.
    EXPECT_EQ(first->model(), &m->getCurrentDayModel()->dailyTaskModelsList[0]);
    EXPECT_FALSE(first->claimed->activeSelf());
}

class AchievementsTest : public DailyTest {
protected:
    AchievementsManager* manager() {
        auto* m = makeAsleep<AchievementsManager>("Achievements");
        // After the two texts come id, type and number of steps. The first two share type 9 with 1
        // and 10 steps, so a single event completes one and only advances the other.
        m->achievementModels = {{"One head", "", 1, 9, 1, 0, {0, 10}, false, false},
                                {"Ten heads", "", 2, 9, 10, 0, {50, 0}, false, false},
                                {"Twenty minutes", "", 3, 6, 1, 0, {20, 0}, false, false}};
        m->gameObject()->setActive(true);
        return m;
    }
};

TEST_F(AchievementsTest, OneEventAdvancesEveryAchievementOfItsType) {
    auto* m = manager();
    m->gameObject()->sendMessage("updateAchievement", 9);
    EXPECT_TRUE(m->achievementModels[0].isCompleted);
    EXPECT_EQ(Prefs::getInt("AchievementModel1isCompleted", 0), 1);
    EXPECT_EQ(Prefs::getInt("AchievementModel2progress", 0), 1);
    m->updateAchievement(9);
    EXPECT_EQ(Prefs::getInt("AchievementModel1progress", 0), 1);
    EXPECT_TRUE(log.contains(" achievement id : 1 already Completed"));
    m->updateAchievement(5);
    EXPECT_TRUE(log.contains("VX :: no achievement found with type 5"));
}

TEST_F(AchievementsTest, TwentyMinutesOfOneRunSendTypeSix) {
    auto* m = manager();
    // Stops one second short of the 1200 that make twenty minutes; the next run crosses the mark
    // at 1201.
    run(1199, 0.5f);
    EXPECT_EQ(m->achievementModels[2].currentStep, 0);
    run(2, 0.5f);
    EXPECT_TRUE(m->achievementModels[2].isCompleted);
}

TEST_F(AchievementsTest, ClaimedRowsShowTheMarkAndGoldRewardText) {
    auto* m = manager();
    m->updateAchievement(9);
    GameObject* screen = GameObject::create("Achievements");
    screen->setActive(false);
    auto* list = screen->addComponent<AchievementsUIController>();
    list->scroller = GameObject::create("Rows");
    list->rowTemplate = engine::Resources::loadTemplate("Menu/AchievementRow");
    ASSERT_TRUE(list->rowTemplate);
    screen->setActive(true);
    frame();
    ASSERT_EQ(list->achievementModelsUIList.size(), 3u);
    AchievementModelUI* r = list->achievementModelsUIList[0].get();
    // The cash part is 0, so the row falls back to the gold amount and the gold picture at index
    // 1.
    EXPECT_EQ(r->reward->text(), "  10");
    EXPECT_EQ(r->rewardImage->sprite(), r->rewardSprites[1]);
    r->ClaimPressed();
    EXPECT_EQ(wallet->GetTotalCoinsCount(), 10);
    EXPECT_EQ(wallet->GetTotalCashCount(), 0);
    EXPECT_FALSE(r->claimButton->activeSelf());
    EXPECT_TRUE(r->claimed->activeSelf());

    restart();  // claimed in an earlier run: the mark is there at once
    // The catalogue is built with its claimed flags false again, so the mark can come only from
    // the preferences.
    manager();
    GameObject* again = GameObject::create("Achievements");
    again->setActive(false);
    auto* list2 = again->addComponent<AchievementsUIController>();
    list2->scroller = GameObject::create("Rows");
    list2->rowTemplate = engine::Resources::loadTemplate("Menu/AchievementRow");
    again->setActive(true);
    frame();
    ASSERT_EQ(list2->achievementModelsUIList.size(), 3u);
    EXPECT_TRUE(list2->achievementModelsUIList[0]->claimed->activeSelf());
    EXPECT_FALSE(list2->achievementModelsUIList[0]->claimButton->activeSelf());
    EXPECT_FALSE(list2->achievementModelsUIList[1]->claimed->activeSelf());
}

}  // namespace
}  // namespace dailytest
