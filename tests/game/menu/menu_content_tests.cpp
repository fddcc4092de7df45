// The shipped menu scene: it loads without a complaint, every control reaches a method its
// target binds with actions the routers know, and a player's fingers go from the main menu
// through a mission, a stage and the store into the gameplay scene.
#include <map>
#include <set>

#include "MenuTestKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "game/data/GameDataLoader.h"
#include "game/data/WeaponManagerStore.h"
#include "game/frontend/LevelSelectionUI.h"
#include "game/frontend/StoreUIController.h"
#include "game/frontend/WeaponsUIController.h"
#include "game/hud/UIPopUpManager.h"
#include "game/stage/SoundController.h"

using namespace menutest;

namespace {

// Keyed by method name, with the string arguments that method accepts. A method absent from this
// map takes part in no argument check, so a new action on a listed router has to be added here
// before a control may use it.
const std::map<std::string, std::set<std::string>> kRouterActions{
    {"ButtonClick",
     {"Play", "Settings", "Exit", "StoreInApp", "Weapon", "DailyLogin", "DailyTask", "WatchVideoOk",
      "WatchVideo"}},
    {"ButtonClicks", {"RateUs", "Back", "LeaderBoard", "Achievement"}},
    {"MissionBtnsClicked", {"Back"}},
    {"SettingBtnsClicked", {"Back"}},
    {"ExitClicked", {"Cancel", "RateUs", "MoreGames", "Game1", "Game2", "Game3"}},
    {"ButtonPressed", {"Play", "buySpin", "Exit"}}};

// Returns an empty string for a good binding and a description of the trouble otherwise, so that
// an EXPECT_EQ against "" prints the reason next to the control's path.
std::string checkBinding(const engine::UiBinding& b) {
    if (!b.target) return "dead target for " + b.method;
    // The engine's own show / hide of an object.
    if (b.component == "GameObject") return b.method == "SetActive" ? "" : "GameObject." + b.method;
    // The first component that passes both filters decides the result. An empty component name
    // matches any class, and isA also lets a base class name match. A binding of ButtonClick with
    // "Play" ends in "", the same method with an action missing from the table ends in "unknown
    // action for ButtonClick".
    for (auto& c : b.target->components()) {
        if (!b.component.empty() && !c->classData().isA(b.component)) continue;
        if (!c->classData().findMethod(b.method)) continue;
        auto router = kRouterActions.find(b.method);
        // Methods outside the table pass as soon as they are found; their argument is not looked
        // at.
        if (router == kRouterActions.end()) return "";
        // get_if yields null when the argument holds something other than a string, so a router
        // bound with a number or no text is reported like an unknown action.
        const auto* text = std::get_if<std::string>(&b.arg.value);
        return text && router->second.count(*text) ? "" : "unknown action for " + b.method;
    }
    // Reached when no component on the target has both the class and the method.
    return b.target->name() + " has no " + b.component + "." + b.method;
}

}  // namespace

TEST_F(MenuTest, TheMenuSceneLoadsWithoutComplaintAndShowsTheMainMenu) {
    loadMenu();
    run(0.5f);
    EXPECT_EQ(log.count(engine::LogType::Error), 0);
    EXPECT_EQ(log.count(engine::LogType::Warning), 0);
    EXPECT_EQ(log.count(engine::LogType::Exception), 0);
    ASSERT_EQ(switcher->allScreens.size(), 14u);
    // The list keeps fourteen slots but fills twelve: ids 11 and 12 stay empty so that the last
    // screen still sits at index 13. Code that walks allScreens has to expect null entries.
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13})
        EXPECT_TRUE(switcher->allScreens[size_t(id)]) << id;
    for (int id : {11, 12}) EXPECT_FALSE(switcher->allScreens[size_t(id)]) << id;
    EXPECT_EQ(switcher->screenId, 0);
    EXPECT_TRUE(shown(std::string(kScreens) + "MainMenu"));
    for (const char* s : {"MissionSelection", "LevelSelection", "SettingsScreen", "ExitScreen",
                          "Loading", "Store", "Weapons", "DailySpinScreen", "DailyTasksScreen"})
        EXPECT_FALSE(shown(std::string(kScreens) + s)) << s;
    EXPECT_TRUE(shown("MainMenuCanvas/TopBar/Exit"));
    EXPECT_FALSE(shown("MainMenuCanvas/TopBar/Back"));
    EXPECT_TRUE(gc()->storeManager && gc()->weaponManager && gc()->vxGameDataLoader &&
                gc()->uiPopUpManager && gc()->soundController);
}

TEST_F(MenuTest, EveryMenuControlReachesABoundMethod) {
    loadMenu();
    int bindings = 0;
    // The visitor is handed const objects, while the components are needed through non-const
    // pointers; the cast changes nothing in the scene.
    at("MainMenuCanvas")->visit(true, [&](const engine::GameObject* c) {
        auto* go = const_cast<engine::GameObject*>(c);
        if (auto* b = go->getComponent<engine::Button>()) {
            for (auto& binding : b->onClick().bindings()) {
                ++bindings;
                EXPECT_EQ(checkBinding(binding), "") << go->path();
            }
        }
        if (auto* d = go->getComponent<engine::Dropdown>()) {
            // Every dropdown under the canvas is held to the same twelve options, so a dropdown
            // with another list would fail here.
            EXPECT_EQ(d->options().size(), 12u);
            for (auto& binding : d->onValueChanged().bindings()) {
                ++bindings;
                EXPECT_EQ(checkBinding(binding), "") << go->path();
            }
        }
        return true;
    });
    // A floor on the count keeps the test honest: if the walk found no controls, each check inside
    // it would pass by never running.
    EXPECT_GT(bindings, 120);
}

TEST_F(MenuTest, FingersGoFromTheMainMenuThroughMissionStageAndStoreIntoPlay) {
    loadMenu();
    std::string s = kScreens;
    ASSERT_TRUE(click(s + "MainMenu/Play"));
    EXPECT_EQ(switcher->screenId, 1);
    EXPECT_TRUE(shown("MainMenuCanvas/TopBar/Back"));
    EXPECT_FALSE(shown("MainMenuCanvas/TopBar/Exit"));
    // Mission 2 is locked on a fresh install.
    EXPECT_TRUE(shown(s + "MissionSelection/Missions/Mission2/Lock"));
    EXPECT_FALSE(shown(s + "MissionSelection/Missions/Mission1/Lock"));
    ASSERT_TRUE(click(s + "MissionSelection/Missions/Mission2"));
    // The press itself lands, as click returned true, but a locked mission leaves the screen where
    // it was and answers only in the log. The log text has to match letter for letter.
    EXPECT_EQ(switcher->screenId, 1);
    EXPECT_TRUE(log.hasLine("Sorry Misssion Closed"));
    ASSERT_TRUE(click(s + "MissionSelection/Missions/Mission1"));
    EXPECT_EQ(switcher->screenId, 2);
    EXPECT_TRUE(shown(s + "LevelSelection/Maps/Map1/Stage1/Number"));
    EXPECT_TRUE(shown(s + "LevelSelection/Maps/Map1/Stage2/Lock"));
    ASSERT_TRUE(click(s + "LevelSelection/Maps/Map1/Stage1"));
    // One press on a stage stores both the mission and the stage, then opens screen 6, the store,
    // from where Continue leads on into play.
    EXPECT_EQ(gc()->SelectedMission, 1);
    EXPECT_EQ(gc()->SelectedLevel, 1);
    EXPECT_EQ(switcher->screenId, 6);
    // Any non-empty heading passes, so the test does not depend on the wording of the stage.
    EXPECT_FALSE(label(s + "LevelSelection/DetailsPanel/SidePanel/Heading").empty());
    ASSERT_TRUE(shown(s + "Store/Continue"));
    ASSERT_TRUE(click(s + "Store/Continue"));
    // The gameplay marker is looked up only after some frames have run since the press on
    // Continue.
    run(0.1f);
    EXPECT_TRUE(at("GamePlayMarker"));
    EXPECT_EQ(log.count(engine::LogType::Exception), 0);
}

TEST_F(MenuTest, TheStoreFromTheMainMenuHasNoContinueAndBackReturnsToTheMainMenu) {
    loadMenu();
    std::string s = kScreens;
    ASSERT_TRUE(click(s + "MainMenu/StoreInApp"));
    EXPECT_EQ(switcher->screenId, 6);
    // This is the same screen 6 that a stage press opens, but entered from the main menu it offers
    // no way on into play: Continue is hidden and Back leads to screen 0.
    EXPECT_FALSE(shown(s + "Store/Continue"));
    EXPECT_FALSE(gc()->shopOpened);
    ASSERT_TRUE(click(s + "Store/Back"));
    EXPECT_EQ(switcher->screenId, 0);
    EXPECT_TRUE(shown(s + "MainMenu"));
}

TEST_F(MenuTest, TheWeaponsScreenBuysAGunByFinger) {
    loadMenu();
    std::string s = kScreens;
    // Exactly the price of the gun, so the purchase must bring the wallet from 2500 to 0; a wrong
    // price or a double charge would show.
    wallet()->addCash(2500);
    ASSERT_TRUE(click(s + "MainMenu/Weapon"));
    ASSERT_TRUE(click(s + "Weapons/Right"));
    EXPECT_EQ(label(s + "Weapons/GunName"), "Assault Rifle");
    EXPECT_EQ(label(s + "Weapons/Buy/Cost"), "2500");
    // Before the purchase the row offers no upgrade. Buying swaps the two: the Buy button
    // disappears and Upgrade appears.
    EXPECT_FALSE(shown(s + "Weapons/Rows/Row0/Upgrade"));
    ASSERT_TRUE(click(s + "Weapons/Buy"));
    EXPECT_EQ(wallet()->GetTotalCashCount(), 0);
    EXPECT_FALSE(shown(s + "Weapons/Buy"));
    EXPECT_TRUE(shown(s + "Weapons/Rows/Row0/Upgrade"));
    // The top bar has to follow the wallet after a purchase, not keep the balance it had when the
    // screen opened.
    EXPECT_EQ(label("MainMenuCanvas/TopBar/Cash"), "0");
}
