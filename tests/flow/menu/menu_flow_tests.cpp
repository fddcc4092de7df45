// The shipped menu scene with every area's classes, worked by finger only: the welcome cash,
// settings, the spin wheel, a weapon upgrade that completes the day's task and its claim, the
// rate-us offer, the exit dialog, the free-cash video and the daily bonus calendar.
#include <gtest/gtest.h>

#include <string>

#include "MenuFlowWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/data/UserLevelStatusManager.h"
#include "game/frontend/UIScreensHandler.h"
#include "game/services/AchievementsManager.h"
#include "game/services/CustomNotificationManager.h"
#include "game/services/DailyBonusController.h"
#include "game/services/DailyBonusManager.h"
#include "game/services/DailyLoginManager.h"
#include "game/services/DailyTaskManager.h"
#include "game/services/RateUsController.h"
#include "game/services/VxAdsManager.h"
#include "game/setup/GameSetup.h"
#include "tests/game/menu_extras/MenuSlides.h"
#include "tests/support/EngineTestSupport.h"

using engine::UiDriver;

namespace {

using namespace menuflow;

class MenuFlow : public MenuFlowWorld {
protected:
    // From the load to the welcome dialog, accepted by finger.
    void loadMenuAndTakeTheWelcomeCash() {
        // The base SetUp opens an empty in-memory store, so each test is a first run and the
        // welcome dialog is due.
        loadMenu();
        ASSERT_TRUE(waitFor(std::string(kCanvas) + "FreeCashScreen", 2)) << problems();
        tap(std::string(kCanvas) + "FreeCashScreen/Box/OK");
        ASSERT_FALSE(shown(std::string(kCanvas) + "FreeCashScreen"));
    }

    static void run(float seconds) { engine::Engine::get().run(seconds, kFrame); }
    static engine::GameObject* at(const std::string& path) {
        return engine::GameObject::find(path);
    }
    static bool shown(const std::string& path) {
        auto* go = at(path);
        return go && go->activeInHierarchy();
    }
    // With on = false it waits for the object to go away. It returns the state at the end, so a
    // path that is already in the wanted state passes without running a frame.
    static bool waitFor(const std::string& path, float seconds, bool on = true) {
        for (float t = 0; t < seconds && shown(path) != on; t += kFrame) frame();
        return shown(path) == on;
    }
    // A missing object or component gives a text naming the path, so a comparison fails with a
    // readable message instead of a null access.
    static std::string label(const std::string& path) {
        auto* go = at(path);
        auto* t = go ? go->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<no text at " + path + ">";
    }
    // A finger's tap: only a control the player can see and reach, once the menu's buttons
    // have slid home.
    static void tap(const std::string& path) {
        // The slides must be home before reachability is asked, or a button on its way in would be
        // reported as out of reach.
        menuslides::settle();
        ASSERT_TRUE(UiDriver::isClickable(path)) << path << ": " << UiDriver::reach(path).why;
        ASSERT_TRUE(UiDriver::click(path)) << path;
        UiDriver::runUntilIdle(kFrame);
    }
    // Warnings and errors both count, as does every other type but Log. The text goes into failure
    // messages and is compared with an empty string at the end of a test.
    std::string problems() const {
        std::string out;
        for (auto& e : log.entries())
            if (e.type != engine::LogType::Log) out += e.message + "\n";
        return out;
    }
    static GameController* gc() { return GameController::Instance(); }
    // Looked up afresh on each call, so it follows the current GameController and must not be
    // called before the menu scene has loaded one.
    static StoreManager* wallet() { return gc()->storeManager.get(); }

    engine::test::LogCapture log;
};

// What each prize of the wheel adds: cash, gold, medipacks, spin tokens, armour 0 owned.
struct Prize {
    // The numbers are amounts added to what the player had before the spin, while shield is the
    // ownership expected afterwards.
    int cash, gold, medi, spins;
    bool shield;
    const char* text;
};
// Indexed by the wheel's id, which runs from 1 to 8; the empty entry 0 lets the id be used
// unchanged. Id 4, for example, adds 3 medipacks and nothing else, and the panel must show exactly
// the text given.
const Prize kPrizes[9] = {{},
                          {300, 0, 0, 0, false, "You have got 300 cash"},
                          {0, 0, 0, 0, true, "You have got a shield"},
                          {500, 0, 0, 0, false, "You have got 500 cash"},
                          {0, 0, 3, 0, false, "You have got 3 MediKits"},
                          {0, 0, 2, 0, false, "You have got 2 MediKits"},
                          {0, 0, 0, 1, false, "You have got free spin"},
                          {0, 5, 0, 0, false, "You have got 5 golds"},
                          {0, 10, 0, 0, false, "You have got 10 golds"}};

}  // namespace

// Loads the menu scene twice in one engine run. The first load must create the managers, and the
// second must keep those same objects without adding copies.
TEST_F(MenuFlow, TheMenuLoadsCleanWithEveryScreenAndKeepsOneOfEachManagerAcrossLoads) {
    loadMenu();
    run(3);  // the welcome dialog, the banner and the ad networks' start-up
    EXPECT_EQ(problems(), "");
    // A screen's id is its index in this list, so the size is checked before the ids below are
    // used as subscripts.
    ASSERT_EQ(switcher->allScreens.size(), 14u);
    const std::pair<int, const char*> screens[] = {
        {3, "SettingsScreen"}, {4, "ExitScreen"}, {9, "DailySpinScreen"}, {10, "DailyTasksScreen"}};
    for (auto [id, name] : screens) {
        ASSERT_TRUE(switcher->allScreens[size_t(id)]) << id;
        EXPECT_EQ(switcher->allScreens[size_t(id)]->path(),
                  std::string("MainMenuCanvas/Screens/") + name);
        // activeSelf looks at the screen's own switch, so a screen left on under a hidden parent
        // would still be caught.
        EXPECT_FALSE(switcher->allScreens[size_t(id)]->activeSelf()) << name;
    }
    EXPECT_TRUE(gc()->adsManager && gc()->customNotificationManager && gc()->rateUsController &&
                gc()->dailyBonusManager && gc()->dailyLoginManager && gc()->taskManager &&
                gc()->achievementManager && gc()->userLevelStatusManager);
    EXPECT_EQ(gc()->dailyBonusManager->rewardItemsList.size(), 7u);
    // These values hold only for an empty store: the bonus is due, a spin is free and the tasks
    // are at day 1.
    EXPECT_TRUE(gc()->dailyBonusManager->bonusReady);  // a first run
    EXPECT_TRUE(gc()->dailyLoginManager->isSpinAvailable);
    EXPECT_EQ(gc()->taskManager->currentDayId, 1);
    // Every reminder went through the notification manager.
    EXPECT_FALSE(log.contains("no notification manager"));

    // Kept from the first load to be compared with what the controller holds after the second.
    engine::Ref<VxAdsManager> ads = gc()->adsManager;
    engine::Ref<DailyTaskManager> tasks = gc()->taskManager;
    // From here problems() speaks of the second load alone.
    log.clear();
    loadMenu();
    run(0.5f);
    EXPECT_EQ(problems(), "");
    // Two separate checks: the same pointer shows that the first object is the one in use, and the
    // count of one shows that no second copy lives on beside it.
    EXPECT_EQ(gc()->adsManager.get(), ads.get());
    EXPECT_EQ(gc()->taskManager.get(), tasks.get());
    EXPECT_EQ(engine::findObjectsOfType<VxAdsManager>().size(), 1u);
    EXPECT_EQ(engine::findObjectsOfType<DailyTaskManager>().size(), 1u);
    EXPECT_EQ(engine::findObjectsOfType<AchievementsManager>().size(), 1u);
    EXPECT_EQ(engine::findObjectsOfType<DailyBonusManager>().size(), 1u);
    EXPECT_EQ(engine::findObjectsOfType<DailyLoginManager>().size(), 1u);
    EXPECT_EQ(engine::findObjectsOfType<RateUsController>().size(), 1u);
    EXPECT_EQ(engine::findObjectsOfType<CustomNotificationManager>().size(), 1u);
    EXPECT_EQ(engine::findObjectsOfType<UserLevelStatusManager>().size(), 1u);
}

TEST_F(MenuFlow, AFingerGoesThroughSettingsSpinTasksExitAndTheFreeCashVideo) {
    // One long session in which each step builds on the last: the money, the finished task and the
    // number of returns to the main menu all carry over. Moving or removing a step can therefore
    // break a later one.
    loadMenuAndTakeTheWelcomeCash();
    EXPECT_EQ(wallet()->GetTotalCashCount(), 500);
    EXPECT_EQ(wallet()->GetTotalCoinsCount(), 50);
    EXPECT_EQ(label(std::string(kCanvas) + "TopBar/Cash"), "500");
    const std::string screens = std::string(kCanvas) + "Screens/";

    // Settings: sound off, and back.
    tap(std::string(kMenu) + "Settings");
    ASSERT_EQ(switcher->screenId, 3);
    // The stored value is inverted: 0 is sound on, 1 is sound off. The default of -1 tells a
    // stored 0 from a missing entry.
    EXPECT_EQ(engine::Prefs::getInt("sound", -1), 0);
    tap(screens + "SettingsScreen/Sound");
    EXPECT_EQ(engine::Prefs::getInt("sound", -1), 1);
    EXPECT_EQ(at(screens + "SettingsScreen/Sound")->getComponent<engine::Image>()->sprite(),
              "ui/toggleOff");
    tap(screens + "SettingsScreen/Back");
    EXPECT_EQ(switcher->screenId, 0);

    // The day's free spin pays its prize.
    tap(std::string(kMenu) + "DailyLogin");
    ASSERT_EQ(switcher->screenId, 9);
    const std::string spin = screens + "DailySpinScreen/";
    EXPECT_EQ(label(spin + "SpinsCount"), "X 1");
    // The prize is drawn at random, so the balances are noted first and only the differences are
    // checked. The test thus does not depend on which prize the seed brings.
    int cash = wallet()->GetTotalCashCount(), gold = wallet()->GetTotalCoinsCount();
    int medi = wallet()->GetMediPackCount(), spins = wallet()->GetTotalSpins();
    tap(spin + "Play");
    // Up to a minute of simulated time, for the wheel has to come to rest before the panel opens.
    ASSERT_TRUE(waitFor(spin + "RewardPanel", 60)) << problems();
    int id = at(screens + "DailySpinScreen")->getComponent<DailyBonusController>()->id;
    // Guards the subscript below and rejects the empty entry 0.
    ASSERT_TRUE(id >= 1 && id <= 8) << id;
    const Prize& p = kPrizes[id];
    EXPECT_EQ(label(spin + "RewardPanel/RewardText"), p.text);
    EXPECT_EQ(wallet()->GetTotalCashCount(), cash + p.cash);
    EXPECT_EQ(wallet()->GetTotalCoinsCount(), gold + p.gold);
    EXPECT_EQ(wallet()->GetMediPackCount(), medi + p.medi);
    // The day's free spin is not taken from this count: the total stays as it was, or rises by one
    // when the prize is itself a spin.
    EXPECT_EQ(wallet()->GetTotalSpins(), spins + p.spins);
    // Nothing is owned on a first run, so armour 0 is owned now exactly when the wheel gave the
    // shield.
    EXPECT_EQ(wallet()->isArmourPurchased(0), p.shield);
    EXPECT_EQ(engine::Prefs::getInt("DailyLoginDay", 0), 2);
    EXPECT_FALSE(gc()->dailyLoginManager->isSpinAvailable);
    tap(spin + "RewardPanel/OK");
    tap(spin + "Exit");
    EXPECT_EQ(switcher->screenId, 0);

    // A weapon upgrade completes the day's upgrade task.
    tap(std::string(kMenu) + "Weapon");
    ASSERT_EQ(switcher->screenId, 8);
    // Read again because the wheel may have paid cash. The 500 from the welcome dialog alone cover
    // the 400 for the upgrade.
    cash = wallet()->GetTotalCashCount();
    tap(screens + "Weapons/Rows/Row1/Upgrade");
    EXPECT_EQ(wallet()->GetTotalCashCount(), cash - 400);
    // The purchase itself marks the task as complete in the store; the claim further down is a
    // separate step with its own entry.
    EXPECT_EQ(engine::Prefs::getInt("Day1Task1isCompleted", 0), 1);
    tap(std::string(kCanvas) + "TopBar/Back");
    EXPECT_EQ(switcher->screenId, 0);

    // The fourth visit of the main menu offers the rate-us dialog; it goes away with No.
    const std::string rate = screens + "MainMenu/RateUsScreen(Clone)";
    // The visits are the load and the returns from the settings, the wheel and the weapons, which
    // makes four. The dialog is created at run time, hence the (Clone) in its name.
    ASSERT_TRUE(waitFor(rate, 2)) << problems();
    run(1.5f);  // let it slide in
    tap(rate + "/Top/No");
    // Waits for the dialog to disappear, since it may take some frames to leave.
    ASSERT_TRUE(waitFor(rate, 1, false));

    // The completed task is claimed and paid, through the reward popup.
    tap(std::string(kMenu) + "DailyTask");
    ASSERT_EQ(switcher->screenId, 10);
    const std::string row = screens + "DailyTasksScreen/TasksPanel/View/Rows/Rows item at (0)/";
    EXPECT_EQ(label(screens + "DailyTasksScreen/TasksPanel/DayCount"), "DAY 1");
    EXPECT_EQ(label(row + "Heading"), "Gunsmith");
    EXPECT_EQ(label(row + "Steps"), "1 / 1");
    // Noted after the upgrade, so that the 200 paid for the claim stand alone.
    cash = wallet()->GetTotalCashCount();
    tap(row + "Claim");
    EXPECT_EQ(wallet()->GetTotalCashCount(), cash + 200);
    EXPECT_EQ(engine::Prefs::getInt("Day1Task1isClaimed", 0), 1);
    // The row swaps its Claim button for the Claimed mark, so the same reward cannot be tapped for
    // again.
    EXPECT_TRUE(shown(row + "Claimed"));
    EXPECT_FALSE(shown(row + "Claim"));
    const std::string popup = std::string(kCanvas) + "RewardPopup";
    EXPECT_TRUE(shown(popup));
    ASSERT_TRUE(waitFor(popup, 5, false));  // it closes itself
    // The free spin counted for its achievement.
    tap(screens + "DailyTasksScreen/AchievementsTab");
    // Rows are numbered from 0, so this is the sixth achievement.
    const std::string spinner =
        screens + "DailyTasksScreen/AchievementsPanel/View/Rows/Rows item at (5)/";
    EXPECT_EQ(label(spinner + "Heading"), "Lucky spinner");
    EXPECT_EQ(label(spinner + "Steps"), "1 / 3");
    tap(screens + "DailyTasksScreen/Exit");
    EXPECT_EQ(switcher->screenId, 0);

    // The exit dialog, opened and cancelled.
    tap(std::string(kMenu) + "Exit");
    ASSERT_EQ(switcher->screenId, 4);
    EXPECT_EQ(label(screens + "ExitScreen/Description/Text"), "Are you sure, you want to quit !!");
    tap(screens + "ExitScreen/No");
    EXPECT_EQ(switcher->screenId, 0);
    // Opening the dialog and answering No must leave no request to quit behind.
    EXPECT_FALSE(engine::Platform::quitRequested());

    // The free-cash video pays 500 once it has played.
    cash = wallet()->GetTotalCashCount();
    tap(std::string(kMenu) + "FreeCash");
    tap(std::string(kMenu) + "WatchVideoScreen/Watch");
    EXPECT_FALSE(shown(std::string(kMenu) + "WatchVideoScreen"));
    // Tapping Watch closes the panel but pays nothing yet; the cash arrives only after the video
    // has run during the two seconds that follow.
    EXPECT_EQ(wallet()->GetTotalCashCount(), cash);
    run(2);
    EXPECT_EQ(wallet()->GetTotalCashCount(), cash + 500);
    EXPECT_EQ(label(std::string(kCanvas) + "TopBar/Cash"), std::to_string(cash + 500));
    EXPECT_TRUE(shown(std::string(kCanvas) + "PopUps/CongratsScreen(Clone)"));

    EXPECT_EQ(problems(), "");
}

TEST_F(MenuFlow, EscapeOnTheWelcomeDialogPaysLikeOkAndNeverOpensTheExitDialog) {
    loadMenu();
    ASSERT_TRUE(waitFor(std::string(kCanvas) + "FreeCashScreen", 2));
    // Held for one frame and released in the next. The dialog has to use up this press, or the
    // main menu would answer it by opening the exit dialog.
    engine::Input::setKeyDown(engine::KeyCode::Escape);
    frame();
    engine::Input::setKeyUp(engine::KeyCode::Escape);
    frame();
    EXPECT_FALSE(shown(std::string(kCanvas) + "FreeCashScreen"));
    EXPECT_EQ(wallet()->GetTotalCashCount(), 500);
    // The stored mark shows that Escape went the whole way of OK, not merely that the dialog was
    // hidden.
    EXPECT_EQ(engine::Prefs::getInt("freeCashRewarded", 0), 1);
    EXPECT_EQ(switcher->screenId, 0);
}

// The back key closes a panel open over the main menu, as its own Close would, and only the
// panel: the exit dialog stays shut on that press; the next press opens it.
TEST_F(MenuFlow, BackClosesAPanelOverTheMainMenuAndNothingElse) {
    loadMenuAndTakeTheWelcomeCash();
    const std::string exitDialog = std::string(kCanvas) + "Screens/ExitScreen";
    // A button and the panel it opens, both named relative to kMenu because the panels lie over
    // the main menu and are not screens of the switcher.
    const struct {
        const char* button;
        const char* panel;
    } cases[] = {{"DailyBonus", "DailyBonusCalendar"}, {"FreeCash", "WatchVideoScreen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        tap(std::string(kMenu) + c.button);
        ASSERT_TRUE(shown(std::string(kMenu) + c.panel));
        engine::Input::setKeyDown(engine::KeyCode::Escape);
        frame();
        engine::Input::setKeyUp(engine::KeyCode::Escape);
        frame();
        EXPECT_FALSE(shown(std::string(kMenu) + c.panel));
        // Still the main menu: the panel took the key press and the switcher did not act on it.
        EXPECT_EQ(switcher->screenId, 0);
        EXPECT_FALSE(shown(exitDialog));
    }
    // With no panel left open the same key now reaches the menu. A second of frames gives the exit
    // dialog time to appear.
    engine::Input::setKeyDown(engine::KeyCode::Escape);
    frame();
    engine::Input::setKeyUp(engine::KeyCode::Escape);
    run(1);
    EXPECT_TRUE(shown(exitDialog));
    EXPECT_EQ(problems(), "");
}

TEST_F(MenuFlow, TheDailyBonusCalendarPaysTheDayOnceThroughThePopupAndCloses) {
    loadMenuAndTakeTheWelcomeCash();
    const std::string calendar = std::string(kMenu) + "DailyBonusCalendar/";
    tap(std::string(kMenu) + "DailyBonus");
    ASSERT_TRUE(shown(calendar));
    // The seven cells count from 0, so Cell6 is day 7.
    EXPECT_EQ(label(calendar + "Cells/Cell0/DayText"), "DAY 1");
    EXPECT_EQ(label(calendar + "Cells/Cell6/DayText"), "DAY 7");
    int cash = wallet()->GetTotalCashCount();
    tap(calendar + "Collect");
    EXPECT_EQ(wallet()->GetTotalCashCount(), cash + 100);
    // The store already names the next day while the popup is still open, so the payment does not
    // wait for OK.
    EXPECT_EQ(engine::Prefs::getInt("DailyBonusDay", 0), 2);
    const std::string popup = std::string(kCanvas) + "RewardPopup";
    ASSERT_TRUE(shown(popup));
    EXPECT_TRUE(waitFor(popup + "/Box/Glow", 1)) << "no glow behind the prize";
    tap(popup + "/Box/OK");
    EXPECT_FALSE(shown(popup));
    // The row of cells begins with the next day to collect, so after day 1 is paid the first cell
    // moves on to day 2.
    EXPECT_EQ(label(calendar + "Cells/Cell0/DayText"), "DAY 2");
    tap(calendar + "Collect");  // the next day is not due yet
    EXPECT_EQ(wallet()->GetTotalCashCount(), cash + 100);
    // The calendar is a panel over the main menu, so the switcher has stayed on screen 0
    // throughout.
    EXPECT_EQ(switcher->screenId, 0);
    tap(calendar + "Close");
    EXPECT_FALSE(shown(calendar));
    EXPECT_EQ(problems(), "");
}

// Play, mission 1, its first stage and the store's Continue take the finger into the stage,
// whose loading bar fills while the stage makes itself ready and is full before it goes.
TEST_F(MenuFlow, AFingerPlaysIntoAStageWhoseLoadingBarFillsUntilTheStageIsReady) {
    loadMenuAndTakeTheWelcomeCash();
    const std::string s = std::string(kCanvas) + "Screens/";
    tap(s + "MainMenu/Play");
    tap(s + "MissionSelection/Missions/Mission1");
    tap(s + "LevelSelection/Maps/Map1/Stage1");
    tap(s + "Store/Continue");
    const char* loading = "GameplayHUD/Loading";
    ASSERT_TRUE(waitFor(loading, 0.5f)) << problems();
    auto* bar = at("GameplayHUD/Loading/Bar/Fill")->getComponent<engine::Image>();
    ASSERT_NE(bar, nullptr);
    // halfway stays at -1 until it has been sampled, so a bar that is gone before 1.25 s fails the
    // lower bound below.
    float fill = bar->fillAmount(), halfway = -1;
    EXPECT_LT(fill, 0.2f);
    bool rising = true;
    float t = 0;
    for (; t < 5 && shown(loading); t += kFrame) {
        frame();
        // Leaves before the bar is read again, so fill keeps the last value seen while the panel
        // was still up. That is the value which has to be full.
        if (!shown(loading)) break;
        // Standing still is allowed; a single step back makes this false for good.
        rising = rising && bar->fillAmount() >= fill;
        fill = bar->fillAmount();
        // Taken once, on the first frame from 1.25 s on. The bounds of 0.35 and 0.75 rule out a
        // bar that stays low and then jumps to full at the end.
        if (halfway < 0 && t >= 1.25f) halfway = fill;
    }
    EXPECT_FALSE(shown(loading));
    EXPECT_GT(t, 2.f);  // the stage's own start-up, not a flash
    EXPECT_TRUE(rising);
    EXPECT_GT(halfway, 0.35f);
    EXPECT_LT(halfway, 0.75f);
    EXPECT_FLOAT_EQ(fill, 1.f);
    EXPECT_EQ(problems(), "");
}
