// The shipped menu's slide-ins, debug console, frame-time label, glow and showcase, with every
// area's classes, worked by finger and key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MenuFlowWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/frontend/Console.h"
#include "game/frontend/Kpw_ButtonSlideAnimation.h"
#include "game/frontend/LeaderBoardController.h"
#include "game/frontend/UIScreensHandler.h"
#include "game/setup/GameSetup.h"
#include "tests/game/menu_extras/MenuSlides.h"
#include "tests/support/EngineTestSupport.h"

using engine::UiDriver;

namespace {

using namespace menuflow;

// The main menu's buttons as laid out, the side each comes in from and the one it waits for.
struct Home {
    // Joined to kMenu this gives the path by which the button is found.
    const char* name;
    // Anchored position at rest. The tests compare it exactly, so moving a button in the scene
    // means changing its row here as well.
    float x, y;
    int from;  // 0 left, 1 right
    // Null for the first button of a column, otherwise the name of an earlier row.
    const char* after;
};
// Three columns: five buttons at x = 0 and three at x = -420 come in from the left, three at x =
// 420 from the right. Keep each button below the one it waits for, because runSlidesChecked has
// then already found that button's slide when it reads it.
const Home kHomes[] = {{"Play", 0, 130, 0, nullptr},
                       {"Weapon", 0, 55, 0, "Play"},
                       {"StoreInApp", 0, -20, 0, "Weapon"},
                       {"Settings", 0, -95, 0, "StoreInApp"},
                       {"Exit", 0, -170, 0, "Settings"},
                       {"DailyLogin", -420, 60, 0, nullptr},
                       {"DailyTask", -420, -20, 0, "DailyLogin"},
                       {"DailyBonus", -420, -100, 0, "DailyTask"},
                       {"FreeCash", 420, 60, 1, nullptr},
                       {"RateUs", 420, -20, 1, "FreeCash"},
                       {"MoreGames", 420, -100, 1, "RateUs"}};

// An ASSERT inside one of the void helpers ends only that helper; the test itself goes on with its
// next line.
class MenuExtrasFlow : public MenuFlowWorld {
protected:
    // The welcome dialog covers the menu on a first run: take its cash by finger.
    void takeTheWelcomeCash() {
        const std::string box = std::string(kCanvas) + "FreeCashScreen";
        // Waits up to three simulated seconds, and not at all when the dialog is already up.
        for (float t = 0; t < 3 && !shown(box); t += kFrame) frame();
        ASSERT_TRUE(shown(box));
        tap(box + "/Box/OK");
        ASSERT_FALSE(shown(box));
    }

    static void run(float seconds) { engine::Engine::get().run(seconds, kFrame); }
    static engine::GameObject* at(const std::string& path) {
        return engine::GameObject::find(path);
    }
    // A missing object counts as not shown, and so does an active one under an inactive parent.
    static bool shown(const std::string& path) {
        auto* go = at(path);
        return go && go->activeInHierarchy();
    }
    // Needs an existing object with a RectTransform, since nothing here is checked for null. The
    // result is relative to the anchor, not a point on the screen.
    static engine::Vec2 placeOf(const std::string& path) {
        return at(path)->getComponent<engine::RectTransform>()->anchoredPosition();
    }
    static Kpw_ButtonSlideAnimation* slideOf(const char* name) {
        auto* go = at(std::string(kMenu) + name);
        return go ? go->getComponent<Kpw_ButtonSlideAnimation>() : nullptr;
    }
    static void tap(const std::string& path) {
        // A button still sliding in may be out of reach, so the slides are run to their end first.
        menuslides::settle();
        ASSERT_TRUE(UiDriver::isClickable(path)) << path << ": " << UiDriver::reach(path).why;
        ASSERT_TRUE(UiDriver::click(path)) << path;
        UiDriver::runUntilIdle(kFrame);
    }
    static void press(engine::KeyCode key) {
        // The key is down for one whole frame and up for the next, so press and release are seen
        // on separate frames.
        engine::Input::setKeyDown(key);
        frame();
        engine::Input::setKeyUp(key);
        frame();
    }
    // Joins the messages of all entries that are not plain log lines. Comparing the result with an
    // empty string makes a failure print the messages themselves.
    std::string problems() const {
        std::string out;
        for (auto& e : log.entries())
            if (e.type != engine::LogType::Log) out += e.message + "\n";
        return out;
    }
    // Runs frames until every slide of the main menu is home, checking on each frame that no
    // chained button has left its start before the one above it ended. Returns the seconds.
    float runSlidesChecked() {
        // On a time-out the result is about 8, which the caller's limit of 4 seconds turns into a
        // failure.
        float t = 0;
        for (; t < 8; t += kFrame) {
            // The check comes before the frame is run, so the state straight after the load is
            // tested too.
            bool all = true;
            for (const Home& h : kHomes) {
                auto* s = slideOf(h.name);
                if (!s) {
                    ADD_FAILURE() << h.name << " has no slide";
                    return t;
                }
                all = all && s->endedAnimation;
                // The off-screen start has the same distance on both sides and differs only in
                // sign.
                const float start = h.from == 0 ? -Kpw_ButtonSlideAnimation::kOffX
                                                : Kpw_ButtonSlideAnimation::kOffX;
                // While Play is still moving, for example, Weapon must stand at exactly -kOffX.
                // The comparison is exact because even a small early move breaks the chain.
                if (h.after && !slideOf(h.after)->endedAnimation) {
                    EXPECT_EQ(placeOf(std::string(kMenu) + h.name).x, start)
                        << h.name << " at " << t;
                }
            }
            if (all) return t;
            frame();
        }
        return t;
    }

    engine::test::LogCapture log;
};

}  // namespace

TEST_F(MenuExtrasFlow, TheMainMenuButtonsSlideInColumnByColumnAndEndClickableAtTheirPlaces) {
    loadMenu();
    // Right after the load every button is off its side of the screen.
    for (const Home& h : kHomes) {
        // Only x is animated. A button from the left must be over 1000 units left of its home, so
        // DailyLogin, at home at -420, has to start below -1420; y must already be the final one.
        const engine::Vec2 p = placeOf(std::string(kMenu) + h.name);
        EXPECT_TRUE(h.from == 0 ? p.x < h.x - 1000 : p.x > h.x + 1000) << h.name << " " << p.x;
        EXPECT_EQ(p.y, h.y) << h.name;
        EXPECT_TRUE(slideOf(h.name)->actWhenEnabled) << h.name;
    }
    const float took = runSlidesChecked();
    EXPECT_LT(took, 4.f);  // the longest column, five buttons, at the default speed
    // Taken only now because its tap settles the menu, which would run the slides to their end
    // without the check on each frame.
    takeTheWelcomeCash();
    for (const Home& h : kHomes) {
        EXPECT_EQ(placeOf(std::string(kMenu) + h.name), engine::Vec2(h.x, h.y)) << h.name;
        EXPECT_TRUE(UiDriver::isClickable(std::string(kMenu) + h.name)) << h.name;
    }

    // Each showing of the main menu brings the buttons in again, and they work once home.
    tap(std::string(kMenu) + "Settings");
    ASSERT_EQ(switcher->screenId, 3);
    tap(std::string(kCanvas) + "Screens/SettingsScreen/Back");
    ASSERT_EQ(switcher->screenId, 0);
    // Exit waits for the four buttons above it, so it is still at its start after the few frames
    // that the tap on Back has run.
    EXPECT_LT(placeOf(std::string(kMenu) + "Exit").x, -1000);
    EXPECT_LT(UiDriver::screenPointOf(std::string(kMenu) + "Exit")->x, 0.f);  // off screen
    // The time is not looked at here; a slide that did not finish shows up in the places compared
    // below.
    runSlidesChecked();
    for (const Home& h : kHomes)
        EXPECT_EQ(placeOf(std::string(kMenu) + h.name), engine::Vec2(h.x, h.y)) << h.name;
    tap(std::string(kMenu) + "Exit");
    EXPECT_EQ(switcher->screenId, 4);
    EXPECT_EQ(problems(), "");
}

TEST_F(MenuExtrasFlow,
       BackQuoteTogglesTheConsoleWhichShowsLoggedLinesAndLetsTheMenuThroughWhenHidden) {
    loadMenu();
    run(1);
    auto* root = at("DebugConsole");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform()->parent(), nullptr);
    auto* console = root->getComponent<Console>();
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(console->toggleKey, engine::KeyCode::BackQuote);
    EXPECT_FALSE(shown("DebugConsole/ConsoleList"));
    // rfind with position 0 can match only at the start, so this tests for the prefix and leaves
    // the changing number free.
    EXPECT_EQ(console->statsLabel()->text().rfind("FPS: ", 0), 0u) << console->statsLabel()->text();
    EXPECT_TRUE(std::any_of(
        console->messages.begin(), console->messages.end(),
        [](const ConsoleMessage& m) { return m.message == "<color=green>Debug</color>"; }));

    press(engine::KeyCode::BackQuote);
    EXPECT_TRUE(console->showUI_Console);
    EXPECT_TRUE(shown("DebugConsole/ConsoleList"));
    engine::Log::info("menu console check line");
    // A value far past the end stands for the bottom of the list; the next frame builds the rows
    // from it.
    console->scrollPosition.y = 1e6f;  // to the newest line
    frame();
    std::vector<std::string> rows;
    for (engine::Text* t : console->shownRows()) rows.push_back(t->text());
    // Must come before back(), which is undefined on an empty vector.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), "menu console check line");

    press(engine::KeyCode::BackQuote);
    EXPECT_FALSE(console->showUI_Console);
    EXPECT_FALSE(shown("DebugConsole/ConsoleList"));
    // With the console hidden again, taps have to reach the menu beneath it.
    takeTheWelcomeCash();
    tap(std::string(kMenu) + "Weapon");
    EXPECT_EQ(switcher->screenId, 8);
    EXPECT_EQ(problems(), "");
}

TEST_F(MenuExtrasFlow, TheFrameTimeLabelTheGlowTheShowcaseAndTheRanksButtonRun) {
    loadMenu();
    run(3);  // the smoothing settles
    const std::string fps = std::string(kCanvas) + "FPSShow";
    ASSERT_TRUE(shown(fps));
    // One frame is 1/60 s, and 1000 / 60 gives 16.7 ms.
    EXPECT_EQ(at(fps)->getComponent<engine::Text>()->text(), "16.7 ms (60 fps)");
    EXPECT_FALSE(UiDriver::isClickable(fps));

    // The glow crosses the play button, pauses a second, and crosses again.
    const std::string glow = std::string(kMenu) + "Play/Glow";
    ASSERT_TRUE(shown(glow));
    std::vector<float> xs;
    // About forty samples, 0.1 s apart, cover more than one crossing and its pause.
    for (float t = 0; t < 4; t += 0.1f) {
        run(0.1f);
        xs.push_back(placeOf(glow).x);
    }
    auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
    EXPECT_LT(*lo, -100.f);
    EXPECT_GT(*hi, 100.f);
    int restarts = 0;
    // The glow moves towards larger x, so a fall of more than 100 between two samples is a jump
    // back to the start. The pause, with equal samples, adds nothing.
    for (size_t i = 1; i < xs.size(); ++i) restarts += xs[i] < xs[i - 1] - 100;
    EXPECT_GE(restarts, 1);

    takeTheWelcomeCash();
    tap(std::string(kMenu) + "Weapon");
    ASSERT_EQ(switcher->screenId, 8);
    auto* guns = at(std::string(kCanvas) + "Screens/Weapons/Guns");
    const float before = guns->transform()->localEulerAngles().y;
    run(2);
    EXPECT_NE(guns->transform()->localEulerAngles().y, before);

    ASSERT_NE(at("GameServices"), nullptr);
    EXPECT_NE(at("GameServices")->getComponent<LeaderBoardController>(), nullptr);
    // No screen change is expected from this button; the test only asks that the tap logs no
    // problem.
    tap(std::string(kCanvas) + "TopBar/LeaderBoard");
    EXPECT_EQ(problems(), "");
}
