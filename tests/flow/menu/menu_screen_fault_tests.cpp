// The menu's screens worked by finger on the shipped scene: refusals that go with their screen,
// the weapons screen's highlight, gun name, showcase and upgrade bars, the tasks' claim
// buttons, leaving the wheel mid-spin, the rate-us offer only over the main menu, and the daily
// bonus's popup and its answer when nothing is due.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MenuFlowWorld.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/data/Constants.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/frontend/CharacterRotation.h"
#include "game/services/DailyBonusController.h"
#include "game/services/DailyBonusUIController.h"
#include "game/services/RewardpopupUIController.h"
#include "tests/game/menu_extras/MenuSlides.h"

using engine::UiDriver;

namespace {

using namespace menuflow;

const std::string kScreens = std::string(kCanvas) + "Screens/";

class MenuScreenFaults : public MenuFlowWorld {
protected:
    void loadAndWelcome() {
        loadMenu();
        for (float t = 0; t < 2 && !shown(std::string(kCanvas) + "FreeCashScreen"); t += kFrame)
            frame();
        tap(std::string(kCanvas) + "FreeCashScreen/Box/OK");
    }
    static void run(float seconds) { engine::Engine::get().run(seconds, kFrame); }
    static bool shown(const std::string& path) { return engine::GameObject::find(path) != nullptr; }
    static void tap(const std::string& path) {
        menuslides::settle();
        ASSERT_TRUE(UiDriver::click(path)) << path;
        UiDriver::runUntilIdle(kFrame);
    }
    static void escape() {
        engine::Input::setKeyDown(engine::KeyCode::Escape);
        frame();
        engine::Input::setKeyUp(engine::KeyCode::Escape);
        frame();
    }
    static StoreManager* wallet() { return GameController::Instance()->storeManager.get(); }
    // The not-enough-cash panel anywhere in the menu.
    static bool refusalShown() {
        bool found = false;
        engine::Engine::get().forEachActive([&](engine::GameObject* go) {
            found = go->name() == "NotEnoughCashUI(Clone)";
            return !found;
        });
        return found;
    }
};

// A purchase refused in the store or on the weapons screen; the player leaves that screen as
// he can (the top bar's Back, the back key): the refusal goes with it and the next screen's
// buttons are there to tap.
TEST_F(MenuScreenFaults, ARefusalGoesWithTheScreenThatRefused) {
    loadAndWelcome();
    // The store: missile pack 3 costs 1000 gold.
    tap(std::string(kMenu) + "StoreInApp");
    tap(kScreens + "Store/Tabs/Tab1");
    tap(kScreens + "Store/Inner/Missiles/Pack2");
    ASSERT_TRUE(refusalShown());
    escape();  // the store's Back: the main menu
    frame();
    EXPECT_FALSE(refusalShown());
    menuslides::settle();
    EXPECT_TRUE(UiDriver::isClickable(std::string(kMenu) + "Play"))
        << UiDriver::reach(std::string(kMenu) + "Play").why;

    // The weapons screen: a locked gun with more than the cash at hand.
    tap(std::string(kMenu) + "Weapon");
    tap(kScreens + "Weapons/Picks/Pick21");
    ASSERT_TRUE(shown(kScreens + "Weapons/Buy"));
    tap(kScreens + "Weapons/Buy");
    ASSERT_TRUE(refusalShown());
    ASSERT_TRUE(UiDriver::isClickable(std::string(kCanvas) + "TopBar/Back"));
    tap(std::string(kCanvas) + "TopBar/Back");
    frame();
    EXPECT_FALSE(refusalShown());
    menuslides::settle();
    EXPECT_TRUE(UiDriver::isClickable(std::string(kMenu) + "Play"))
        << UiDriver::reach(std::string(kMenu) + "Play").why;
}

// The highlight of the pick row follows the gun shown, by the arrows and by a pick; the flat
// picture's turn stays short of edge-on, whatever the finger does.
TEST_F(MenuScreenFaults, TheWeaponsScreenHighlightsTheShownGunAndKeepsThePictureFacing) {
    loadAndWelcome();
    tap(std::string(kMenu) + "Weapon");
    const std::string picks = kScreens + "Weapons/Picks/";
    auto lit = [&](int i) { return shown(picks + "Pick" + std::to_string(i) + "/Selected"); };
    EXPECT_TRUE(lit(0));
    tap(kScreens + "Weapons/Right");
    EXPECT_TRUE(lit(1));
    EXPECT_FALSE(lit(0));
    tap(picks + "Pick7");
    EXPECT_TRUE(lit(7));
    EXPECT_FALSE(lit(1));
    tap(kScreens + "Weapons/Left");
    EXPECT_TRUE(lit(6));

    auto* showcase =
        engine::GameObject::find(kScreens + "Weapons/Guns")->getComponent<CharacterRotation>();
    ASSERT_NE(showcase, nullptr);
    for (int sweep = 0; sweep < 6; ++sweep) {  // long sweeps one way, then the other
        const float way = sweep < 3 ? 1.f : -1.f;
        UiDriver::dragAt({640 - 500 * way, 120}, {640 + 500 * way, 120}, 10);
        UiDriver::runUntilIdle(kFrame);
        EXPECT_LE(std::abs(showcase->turned()), 25.f + 1e-3f) << sweep;
    }
    run(300);  // left alone, it sways
    EXPECT_LE(std::abs(showcase->turned()), 25.f + 1e-3f);
    // Within 25 degrees the picture faces the player: its normal points at him, not away.
    const engine::Vec3 facing = showcase->transform()->rotation() * engine::Vec3(0, 0, 1);
    EXPECT_GT(facing.z, std::cos(26.f * 3.14159265f / 180));
}

// Each gun the arrows bring is named once on the screen, in the player's language.
TEST_F(MenuScreenFaults, TheWeaponsScreenNamesTheShownGunOnce) {
    engine::Localization::setLanguage("German");
    loadAndWelcome();
    tap(std::string(kMenu) + "Weapon");
    const char* names[] = {"Pistole", "Sturmgewehr", "Schrotflinte"};
    for (const char* name : names) {
        int seen = 0;
        for (auto* t : engine::GameObject::find(kScreens + "Weapons")
                           ->getComponentsInChildren<engine::Text>()) {
            seen += t->text() == name;
        }
        EXPECT_EQ(seen, 1) << name;
        tap(kScreens + "Weapons/Right");
    }
    engine::Localization::setLanguage("English");
}

// Every row's bars grow with each upgrade a finger buys, the rows whose values fall with an
// upgrade (reload time, zoom) too; they filled their bars at every level, so an upgrade
// showed nothing.
TEST_F(MenuScreenFaults, EachUpgradeRowsBarsGrowWithEveryUpgradeBought) {
    loadAndWelcome();
    wallet()->addCash(20000);
    tap(std::string(kMenu) + "Weapon");
    const std::string rows = kScreens + "Weapons/Rows/Row";
    auto bar = [&](int row, const char* which) {
        auto* go = engine::GameObject::find(rows + std::to_string(row) + "/Bar/" + which);
        return go ? go->getComponent<engine::Image>()->fillAmount() : -1.f;
    };
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        float before = bar(row, "Current");
        for (int step = 0; step < 3; ++step) {
            ASSERT_TRUE(shown(rows + std::to_string(row) + "/Upgrade")) << step;
            const float next = bar(row, "After");
            EXPECT_GT(next, before) << step;
            EXPECT_LE(next, 1.f) << step;
            tap(rows + std::to_string(row) + "/Upgrade");
            EXPECT_FLOAT_EQ(bar(row, "Current"), next) << step;
            before = next;
        }
        EXPECT_FLOAT_EQ(before, 1.f) << "the last level fills the bar";
        EXPECT_FALSE(shown(rows + std::to_string(row) + "/Upgrade"));
    }
}

// A task's claim button looks usable only once the task is done: before, its face and its
// caption are dimmed alike (a finger's tap there pays nothing); a weapon upgrade completes
// the first task and lights it.
TEST_F(MenuScreenFaults, AClaimLooksUsableOnlyOnceItsTaskIsDone) {
    loadAndWelcome();
    const std::string row = kScreens + "DailyTasksScreen/TasksPanel/View/Rows/Rows item at (0)/";
    auto caption = [&] {
        auto* go = engine::GameObject::find(row + "Claim");
        auto texts =
            go ? go->getComponentsInChildren<engine::Text>() : std::vector<engine::Text*>{};
        return texts.empty() ? -1.f : texts.front()->drawColor().a;
    };
    tap(std::string(kMenu) + "DailyTask");
    ASSERT_TRUE(shown(row + "Claim"));
    EXPECT_LT(caption(), 0.6f) << "an unusable claim reads bright";
    const int cash = wallet()->GetTotalCashCount();
    UiDriver::click(row + "Claim");
    UiDriver::runUntilIdle(kFrame);
    EXPECT_EQ(wallet()->GetTotalCashCount(), cash);
    tap(kScreens + "DailyTasksScreen/Exit");

    tap(std::string(kMenu) + "Weapon");
    tap(kScreens + "Weapons/Rows/Row1/Upgrade");
    tap(std::string(kCanvas) + "TopBar/Back");
    tap(std::string(kMenu) + "DailyTask");
    EXPECT_FLOAT_EQ(caption(), 1.f);
    tap(row + "Claim");
    EXPECT_EQ(wallet()->GetTotalCashCount(), cash - 400 + 200);
}

// Bought spins, left at once: the 3 gold buy the prize the wheel chose, paid on leaving, and
// its message is there on the next visit.
TEST_F(MenuScreenFaults, LeavingTheWheelMidSpinPaysTheChosenPrize) {
    loadAndWelcome();
    const std::string spin = kScreens + "DailySpinScreen/";
    tap(std::string(kMenu) + "DailyLogin");
    const int gold = wallet()->GetTotalCoinsCount(), cash = wallet()->GetTotalCashCount();
    const int medi = wallet()->GetMediPackCount(), spins = wallet()->GetTotalSpins();
    tap(spin + "BuySpin");
    auto* wheel = engine::GameObject::find(kScreens + "DailySpinScreen")
                      ->getComponent<DailyBonusController>();
    ASSERT_TRUE(wheel->spinning());
    const int id = wheel->id;
    tap(spin + "Exit");
    ASSERT_FALSE(shown(spin));
    const int prizeGold = id == 7 ? 5 : id == 8 ? 10 : 0;
    const int prizeCash = id == 1 ? 300 : id == 3 ? 500 : 0;
    const int prizeMedi = id == 4 ? 3 : id == 5 ? 2 : 0;
    EXPECT_EQ(wallet()->GetTotalCoinsCount(), gold - 3 + prizeGold) << id;
    EXPECT_EQ(wallet()->GetTotalCashCount(), cash + prizeCash) << id;
    EXPECT_EQ(wallet()->GetMediPackCount(), medi + prizeMedi) << id;
    EXPECT_EQ(wallet()->GetTotalSpins(), spins + (id == 6 ? 1 : 0)) << id;
    EXPECT_EQ(wallet()->isArmourPurchased(0), id == 2) << id;
    EXPECT_EQ(std::to_string(wallet()->GetTotalCoinsCount()),
              engine::GameObject::find(std::string(kCanvas) + "TopBar/Coins")
                  ->getComponent<engine::Text>()
                  ->text());
    run(5);
    EXPECT_EQ(wallet()->GetTotalCoinsCount(), gold - 3 + prizeGold) << "paid once";
    tap(std::string(kMenu) + "DailyLogin");
    ASSERT_TRUE(shown(spin + "RewardPanel"));
    tap(spin + "RewardPanel/OK");
    EXPECT_TRUE(UiDriver::isClickable(spin + "Exit"));
}

// The offer comes on the fourth visit of the main menu; a visit cut short before it comes does
// not bring it over the next screen, and when it comes it sits over the main menu only.
TEST_F(MenuScreenFaults, TheRateUsOfferOpensOnlyOverTheMainMenu) {
    loadAndWelcome();
    const std::string settings = kScreens + "SettingsScreen/";
    for (int visit = 2; visit <= 3; ++visit) {  // visits 2 and 3, each long enough
        tap(std::string(kMenu) + "Settings");
        tap(settings + "Back");
        run(2);
    }
    // The fourth visit, left at once with the back key for the exit dialog.
    tap(std::string(kMenu) + "Settings");
    tap(settings + "Back");
    escape();
    ASSERT_TRUE(shown(kScreens + "ExitScreen"));
    run(3);
    EXPECT_FALSE(shown(kScreens + "RateUsScreen(Clone)"));
    EXPECT_FALSE(shown(kScreens + "MainMenu/RateUsScreen(Clone)"));
    EXPECT_TRUE(UiDriver::isClickable(kScreens + "ExitScreen/No"))
        << UiDriver::reach(kScreens + "ExitScreen/No").why;
    tap(kScreens + "ExitScreen/No");  // the fifth visit brings the offer
    run(2);
    const std::string rate = kScreens + "MainMenu/RateUsScreen(Clone)";
    ASSERT_TRUE(shown(rate));
    run(1.5f);
    // Over the main menu its buttons take the taps: its rate button opens the store page.
    for (const char* b : {"/Top/Yes", "/Top/No", "/Bottom/RateUs", "/Bottom/Cancel"})
        EXPECT_TRUE(UiDriver::isClickable(rate + b)) << UiDriver::reach(rate + b).why;
    EXPECT_FALSE(UiDriver::isClickable(std::string(kMenu) + "Play"))
        << "the dialog lies over the menu";
    tap(rate + "/Top/Yes");
    ASSERT_FALSE(engine::Platform::openedUrls().empty());
    EXPECT_EQ(engine::Platform::openedUrls().back(), Constants::RATE_US_LINK());
    tap(rate + "/Top/No");
    run(0.5f);
    EXPECT_FALSE(shown(rate));
    // The menu's own Rate us button goes to the same page.
    tap(std::string(kMenu) + "RateUs");
    EXPECT_EQ(engine::Platform::openedUrls().back(), Constants::RATE_US_LINK());
}

// A returning player on the medipack day: the popup shows the medipacks and flies no cash; a
// second Collect is answered.
TEST_F(MenuScreenFaults, TheDailyBonusShowsItsKindAndSaysWhenNothingIsDue) {
    engine::Prefs::setInt("DailyBonusStarted", 1);
    engine::Prefs::setInt("DailyBonusDay", 4);        // [0, 0, 2, 0]: two medipacks
    engine::Prefs::setString("DailyBonusTime", "0");  // long ago
    loadAndWelcome();
    const std::string calendar = std::string(kMenu) + "DailyBonusCalendar/";
    const std::string popup = std::string(kCanvas) + "RewardPopup";
    tap(std::string(kMenu) + "DailyBonus");
    const int medi = wallet()->GetMediPackCount(), cash = wallet()->GetTotalCashCount();
    tap(calendar + "Collect");
    EXPECT_EQ(wallet()->GetMediPackCount(), medi + 2);
    ASSERT_TRUE(shown(popup));
    bool flew = false;
    for (int i = 0; i < 240 && shown(popup); ++i) {
        flew = flew || shown(popup + "/FlyCash") || shown(popup + "/FlyGold");
        frame();
    }
    EXPECT_FALSE(flew) << "a medipack day flew a currency icon";
    EXPECT_EQ(wallet()->GetTotalCashCount(), cash);

    if (shown(popup)) tap(popup + "/Box/OK");
    // The next day is not due; the answer is in the player's language.
    const struct {
        const char* language;
        const char* words;
    } answers[] = {{"English", DailyBonusUIController::kNotDueText},
                   {"French", "Reviens demain pour le prochain bonus !"}};
    for (const auto& a : answers) {
        engine::Localization::setLanguage(a.language);
        tap(calendar + "Collect");
        EXPECT_EQ(wallet()->GetMediPackCount(), medi + 2);
        bool told = false;
        engine::Engine::get().forEachActive([&](engine::GameObject* go) {
            auto* t = go->getComponent<engine::Text>();
            told = t && t->text() == a.words;
            return !told;
        });
        EXPECT_TRUE(told) << a.language;
        run(1);  // the answer floats away
    }
}

}  // namespace
