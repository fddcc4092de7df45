/*
 * Loads the real menu templates from the assets folder, puts each under a canvas and checks that
 * it builds and responds. Unlike tests that wire widgets by hand, these depend on the object names
 * and component links inside the templates. Each test spawns a screen, switches it on and runs a
 * frame before looking at it.
 */
#include "DailyTestKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDriver.h"
#include "game/services/DailyBonusUIController.h"
#include "game/services/DailyLoginManager.h"
#include "game/services/DailyLoginUIController.h"
#include "game/services/DailyTaskManager.h"
#include "game/services/DailyTaskUIController.h"
#include "game/services/TaskPanelUI.h"

namespace dailytest {
namespace {

class ScreenTemplatesTest : public DailyTest {
protected:
    GameObject* spawn(const char* path) {
        auto t = engine::Resources::loadTemplate(path);
        // A failed load is recorded here and comes back as null, so the caller has to check before
        // using the result.
        EXPECT_TRUE(t) << path;
        if (!t) return nullptr;
        GameObject* canvas = GameObject::create("Canvas");
        canvas->addComponent<engine::Canvas>();
        GameObject* go = engine::instantiate(t, canvas->transform());
        // The copy takes the template's own name, because the tests look objects up by paths such
        // as "Canvas/DailySpinScreen/Play".
        go->setName(t->name);
        return go;
    }
};

TEST_F(ScreenTemplatesTest, EveryScreenBuildsCleanly) {
    for (const char* path : {"Menu/DailyBonusCalendar", "Menu/DailySpinScreen",
                             "Menu/DailyTasksScreen", "Menu/DailyTaskRow", "Menu/AchievementRow"}) {
        // Cleared for every screen, so an error is counted against the path that caused it.
        log.clear();
        GameObject* go = spawn(path);
        ASSERT_TRUE(go);
        go->setActive(true);
        frame();
        EXPECT_EQ(log.count(engine::LogType::Error), 0) << path;
        EXPECT_FALSE(log.contains("unknown")) << path;
    }
}

TEST_F(ScreenTemplatesTest, SpinScreenPlayButtonSpinsTheWheelByFinger) {
    // The manager comes before the screen. On a first run it offers the free spin, which is the 1
    // in "X 1", as the wallet holds no tokens.
    make<DailyLoginManager>("DailyLogin");
    GameObject* screen = spawn("Menu/DailySpinScreen");
    screen->setActive(true);
    frame();
    auto* ui = screen->getComponent<DailyLoginUIController>();
    EXPECT_EQ(ui->spinsCountText->text(), "X 1");
    engine::UiDriver::click("Canvas/DailySpinScreen/Play");
    engine::UiDriver::runUntilIdle(0.02f);
    EXPECT_FALSE(ui->playBtn->interactable());
    // At 0.02 s a frame, 5000 frames are 100 s of game time. The limit makes a wheel that never
    // stops fail the next check instead of hanging the test.
    for (int i = 0; i < 5000 && !ui->rewardPanel->activeSelf(); ++i) frame();
    EXPECT_TRUE(ui->rewardPanel->activeSelf());
    EXPECT_EQ(Prefs::getInt("DailyLoginDay", 0), 2);
}

TEST_F(ScreenTemplatesTest, TasksScreenTabsSwitchPanels) {
    GameObject* screen = spawn("Menu/DailyTasksScreen");
    screen->setActive(true);
    frame();
    GameObject* tasks = GameObject::find("Canvas/DailyTasksScreen/TasksPanel");
    ASSERT_TRUE(tasks);
    // Button 1 shows the achievements and hides the tasks; button 0 brings the tasks back. The
    // pointer to the tasks panel was taken while it was visible and is kept for both checks.
    screen->getComponent<TaskPanelUI>()->setSelectedBtn(1);
    EXPECT_FALSE(tasks->activeSelf());
    EXPECT_TRUE(GameObject::find("Canvas/DailyTasksScreen/AchievementsPanel"));
    screen->getComponent<TaskPanelUI>()->setSelectedBtn(0);
    EXPECT_TRUE(tasks->activeSelf());
}

}  // namespace
}  // namespace dailytest
