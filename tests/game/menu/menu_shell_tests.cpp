// The screen switcher's Back and Escape rules, the top bar, the main menu's schedule, its
// free-cash video and the language drop-down.
#include "MenuTestKit.h"
#include "engine/ui/Dropdown.h"
#include "game/frontend/MainMenuUIController.h"
#include "game/frontend/TopBarUiController.h"

using namespace menutest;

namespace {

// A switcher over 14 plain screens, screen 0 shown.
class Switcher : public MenuTest {
protected:
    // The base set-up must run first, since it resets the engine and registers the classes used
    // here. The shipped scene is not loaded, so no screen's own controller takes part and only the
    // switcher's rules are tested.
    void SetUp() override {
        MenuTest::SetUp();
        switcher = engine::GameObject::create("Canvas")->addComponent<UIScreensHandler>();
        for (int i = 0; i < 14; ++i) {
            auto* s = engine::GameObject::create("S" + std::to_string(i));
            // Only screen 0 starts active, to agree with the switcher's initial screenId.
            s->setActive(i == 0);
            switcher->allScreens.emplace_back(s);
        }
        // Runs after the list is filled, so the switcher's first frame already sees the 14
        // screens.
        frame();
    }
    // Counts screens by their own active flag; an empty slot counts as not shown.
    int shownCount() const {
        int n = 0;
        for (auto& s : switcher->allScreens) n += s && s->activeSelf();
        return n;
    }
};

}  // namespace

TEST_F(Switcher, BackAndEscapeLeadWhereTheMenuGraphSays) {
    struct Case {
        int from, back, escape;
    };
    // Screen, where Back leads, where Escape leads. The two differ in four rows: from 2, Back goes
    // to 1 but Escape to 0, and on 5, 8 and 11 Escape leaves the screen as it is. From the main
    // menu both open the exit screen, 4.
    const Case cases[] = {{0, 4, 4},  {1, 0, 0},   {2, 1, 0}, {3, 0, 0}, {4, 0, 0},
                          {5, 0, 5},  {6, 2, 2},   {7, 0, 0}, {8, 0, 8}, {9, 0, 0},
                          {10, 0, 0}, {11, 0, 11}, {13, 0, 0}};
    for (const Case& c : cases) {
        switcher->setScreen(c.from);
        switcher->BackPressed(0);
        EXPECT_EQ(switcher->screenId, c.back) << "Back from " << c.from;
        // Back has just moved the menu, so the starting screen is set again before Escape is
        // tried.
        switcher->setScreen(c.from);
        escape();
        EXPECT_EQ(switcher->screenId, c.escape) << "Escape from " << c.from;
        EXPECT_EQ(shownCount(), 1) << c.from;
        EXPECT_TRUE(switcher->allScreens[size_t(switcher->screenId)]->activeSelf());
    }
}

TEST_F(Switcher, AMissingScreenIsRefusedAndTheShownOneStays) {
    // Three kinds of missing screen: an empty slot, an id past the end and a negative one. Each
    // must be refused before the shown screen is hidden, or nothing would be left on display.
    switcher->allScreens[3].reset();
    switcher->setScreen(3);
    switcher->setScreen(42);
    switcher->setScreen(-1);
    EXPECT_EQ(switcher->screenId, 0);
    EXPECT_EQ(shownCount(), 1);
    EXPECT_TRUE(log.contains("UIScreensHandler :: setScreen : no screen 3"));
}

TEST_F(Switcher, ReShowingTheShownScreenRunsItsDisableAndEnableWork) {
    struct Counter : engine::Behaviour {
        int enables = 0, disables = 0;
        void onEnable() override { ++enables; }
        void onDisable() override { ++disables; }
    };
    auto* c = switcher->allScreens[0]->addComponent<Counter>();
    switcher->setScreen(0);
    // The component was enabled once when it was added to the active screen. Setting the same
    // screen again disables it once and enables it a second time, which is how a screen refreshes
    // itself.
    EXPECT_EQ(c->disables, 1);
    EXPECT_EQ(c->enables, 2);
}

TEST_F(Switcher, AnEscapeClaimedByAnotherComponentIsLeftAlone) {
    struct Claimer : engine::Behaviour {
        void update() override {
            if (engine::Input::getKeyDown(engine::KeyCode::Escape))
                UIScreensHandler::consumeEscape();
        }
    };
    // Created after the switcher, and its claim must still count in the frame of the key press.
    // Without the claim, Escape on screen 0 would open screen 4.
    engine::GameObject::create("Dialog")->addComponent<Claimer>();
    escape();
    EXPECT_EQ(switcher->screenId, 0);
}

TEST_F(MenuTest, EscapeOnTheStoreRunsTheStoresBackOnlyNeverTheExitDialog) {
    loadMenu();
    switcher->setScreen(6);
    frame();
    // If the switcher also acted on this key press, the store's step to screen 0 would be followed
    // by the step from 0 to 4, the exit dialog.
    escape();
    EXPECT_EQ(switcher->screenId, 0);
    EXPECT_TRUE(shown(std::string(kScreens) + "MainMenu"));
}

TEST_F(MenuTest, TopBarVideoTriesItsNetworksPaysFiveHundredAndUpdatesTheCounters) {
    FakeAds* ads = makeAds();
    ads->ready = {3};
    loadMenu();
    ASSERT_EQ(label("MainMenuCanvas/TopBar/Cash"), "0");
    ASSERT_TRUE(click("MainMenuCanvas/TopBar/FreeCash"));
    ASSERT_TRUE(click("MainMenuCanvas/TopBar/WatchVideoScreen/Watch"));
    // Networks are asked in the order 2, 1, 3, and the search ends with the first that has a
    // video.
    EXPECT_EQ(ads->log, (std::vector<std::string>{"show:2", "show:1", "show:3"}));
    EXPECT_FALSE(shown("MainMenuCanvas/TopBar/WatchVideoScreen"));
    EXPECT_EQ(wallet()->GetTotalCashCount(), 0);  // nothing until the video ends
    // Plays the end of the video by calling the stored callback, which pays the reward; the frame
    // after it lets the label follow.
    ads->complete();
    frame();
    EXPECT_EQ(wallet()->GetTotalCashCount(), 500);
    EXPECT_EQ(label("MainMenuCanvas/TopBar/Cash"), "500");
    EXPECT_TRUE(shown("MainMenuCanvas/PopUps/CongratsScreen(Clone)"));
    EXPECT_TRUE(log.hasLine(" rewarded video complete main menu"));
    ads->complete();  // a second delivery finds no callback
    EXPECT_EQ(wallet()->GetTotalCashCount(), 500);
}

TEST_F(MenuTest, AVideoNoNetworkStartsPaysNothingAndSaysSo) {
    FakeAds* ads = makeAds();
    loadMenu();
    auto* menu = switcher->allScreens[0]->getComponent<MainMenuUIController>();
    menu->ButtonClick("WatchVideo");
    // The main menu's button has its own order, 1 then 2, unlike the top bar's. With neither
    // ready, no callback may be left behind that could pay later.
    EXPECT_EQ(ads->log, (std::vector<std::string>{"show:1", "show:2"}));
    EXPECT_FALSE(ads->cb);
    EXPECT_EQ(wallet()->GetTotalCashCount(), 0);
    EXPECT_TRUE(at("MainMenuCanvas/PopUps/NotEnoughAnimatedText(Clone)"));
}

TEST_F(MenuTest, MainMenuActionsOpenTheirScreensAndUnknownOnesDoNothing) {
    loadMenu();
    auto* menu = switcher->allScreens[0]->getComponent<MainMenuUIController>();
    // Screen 0 as the result means that the action leaves the main menu up.
    const std::pair<const char*, int> cases[] = {
        {"Play", 1},          {"Settings", 3},   {"Exit", 4},       {"StoreInApp", 6},
        {"Weapon", 8},        {"DailyLogin", 9}, {"DailyTask", 10}, {"WatchVideoOk", 0},
        {"showRecording", 0}, {"Nonsense", 0}};
    for (auto [action, screen] : cases) {
        // Each action starts from the main menu, so a 0 below cannot be left over from the case
        // before.
        switcher->setScreen(0);
        menu->ButtonClick(action);
        EXPECT_EQ(switcher->screenId, screen) << action;
    }
    EXPECT_EQ(log.count(engine::LogType::Exception), 0);
}

TEST_F(MenuTest, TheMainMenuSchedulesTheFreeCashDialogUntilItWasRewarded) {
    for (int rewarded : {0, 1}) {
        // Written before the load, because the menu decides on its schedule as it starts.
        engine::Prefs::setInt("freeCashRewarded", rewarded);
        loadMenu();
        auto* menu = switcher->allScreens[0]->getComponent<MainMenuUIController>();
        EXPECT_EQ(menu->isInvoking("ShowFreeCashScreen"), rewarded == 0);
        EXPECT_TRUE(menu->isInvoking("showBanner"));
        EXPECT_TRUE(menu->isInvoking("ShowRateUs"));
        // Leaves the menu, so the second pass starts a new one with the other stored value.
        engine::SceneManager::loadNow("GamePlayNewFPS");
    }
}

TEST_F(MenuTest, TheBannerIsAskedForTwoSecondsIn) {
    FakeAds* ads = makeAds();
    loadMenu();
    // With the one frame that loadMenu runs, this is about 1.92 seconds, just short of the delay;
    // the next run takes it to about 2.12.
    run(1.9f);
    EXPECT_TRUE(ads->log.empty());
    run(0.2f);
    EXPECT_EQ(ads->log, std::vector<std::string>{"banner:AdMob"});
}

TEST_F(MenuTest, TheLanguageDropDownStoresItsIndexAndTheLanguage) {
    loadMenu();
    auto* dd = at(std::string(kScreens) + "MainMenu/Language")->getComponent<engine::Dropdown>();
    // Goes through the drop-down's own event, so the scene's binding is tested along with the
    // handler.
    dd->setValue(4);
    EXPECT_EQ(engine::Prefs::getInt("DDValue", 0), 4);
    EXPECT_EQ(engine::Prefs::getString("Language", ""), "German");
    EXPECT_EQ(engine::Localization::language(), "German");
    auto* menu = switcher->allScreens[0]->getComponent<MainMenuUIController>();
    EXPECT_EQ(menu->Language, "German");
    // One past the last option, 11: the index is stored as given, but the language stays what it
    // was.
    menu->FuctionDropdown(12);
    EXPECT_EQ(engine::Prefs::getInt("DDValue", 0), 12);
    EXPECT_EQ(engine::Prefs::getString("Language", ""), "German");
    // The stored index is put back on the drop-down when the menu shows again.
    engine::Prefs::setInt("DDValue", 9);
    // Screen 0 is already up; setting it again switches it off and on, which makes the menu read
    // the stored index.
    switcher->setScreen(0);
    EXPECT_EQ(dd->value(), 9);
    EXPECT_EQ(menu->change, 9);
}
