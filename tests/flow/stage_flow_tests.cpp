// Stages of the shipped gameplay scene played for real, on the manual clock: the briefing is
// tapped, the soldier aims (his look set as the look pad would leave it) and fires through the
// HUD's fire button, his rays kill the wave's soldiers, who pay cash and report their kills, and
// their rounds cost the stage health; the alert zone at his start alerts the stage once. A won
// stage's screen counts its total up and its objectives panel closes by its cross.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/LevelCompleteUIController.h"
#include "game/stage/EventManager.h"
#include "tests/flow/StageFlowKit.h"

namespace {

TEST_F(StageFlow, TheSoldierShootsAFirstWaveEnemyWhoPaysAndReportsHisKill) {
    playStage();
    auto* selector = soldier()->getComponent<weaponselector>();
    ASSERT_NE(selector, nullptr);
    run(1);  // the loadout's gun comes up
    engine::GameObject* gun = selector->Weapons[size_t(selector->currentWeapon)].get();
    ASSERT_TRUE(gun && gun->activeInHierarchy());
    const int ammoBefore = gun->getComponent<genericShooter>()->currentammo;

    auto seen = targets();
    ASSERT_FALSE(seen.empty()) << "no first-wave soldier in sight of the start point";
    const int cashBefore = cash();
    ASSERT_TRUE(shootDown(seen.front(), 8));
    EXPECT_LT(gun->getComponent<genericShooter>()->currentammo, ammoBefore);
    EXPECT_TRUE(stage()->canAlert);  // the first shot alerted the stage
    // The cash comes at death, the kill report after the hit zone's delay.
    const int paid = cash() - cashBefore;
    EXPECT_GE(paid, 40);
    EXPECT_LE(paid, 79);
    EXPECT_EQ(soldierKills(), 0);
    run(0.5f);
    EXPECT_EQ(soldierKills(), 1);
    EXPECT_EQ(log.count(engine::LogType::Error) + log.count(engine::LogType::Exception), 0);
}

TEST_F(StageFlow, AnAlertedEnemysRoundsCostTheStageHealth) {
    playStage();
    run(1);
    auto seen = targets();
    ASSERT_FALSE(seen.empty());
    aimAt(seen.front());
    engine::UiDriver::click(kFire);  // one shot alerts the wave
    engine::UiDriver::runUntilIdle(kDt);
    ASSERT_TRUE(stage()->canAlert);
    for (int i = 0; i < 15 * 60 && stage()->PlayerHealth >= 100; ++i) frame();
    EXPECT_LT(stage()->PlayerHealth, 100);
    EXPECT_FALSE(stage()->isGameOver);
}

// The stage's one location cleared by the soldier's shots alone: every wave comes, every soldier
// falls to a ray, and the stage is won (paying for a continue when their rounds win first).
TEST_F(StageFlow, AStageIsWonByShooting) {
    playStage();
    run(1);
    stage()->isArmourSelected = false;
    int kills = 0, continues = 0;
    for (int guard = 0; guard < 80 && !stage()->isGameCompleted; ++guard) {
        if (stage()->isGameOver) {
            // Their rounds took the health: a paid continue, as a player would.
            run(0.3f);
            ASSERT_TRUE(shown("GameplayHUD/Retry")) << "health " << stage()->PlayerHealth;
            gc()->storeManager->addCash(1000);
            ASSERT_TRUE(engine::UiDriver::click("GameplayHUD/Retry/Box/Cash"));
            engine::UiDriver::runUntilIdle(kDt);
            ASSERT_FALSE(stage()->isGameOver);
            ++continues;
            continue;
        }
        auto seen = targets();
        if (seen.empty()) {
            run(0.5f);  // the next wave, or a mover coming into sight
            continue;
        }
        if (shootDown(seen.front(), 6)) ++kills;
        run(0.4f);  // the kill report
    }
    ASSERT_TRUE(stage()->isGameCompleted) << kills << " kills, " << continues << " continues";
    EXPECT_LE(continues, 3);
    EXPECT_EQ(kills, stage()->currentLevelMeta->locationWavesMeta.totalLevelEnemies);
    for (int i = 0; i < int(5.5f / kDt) && !shown("GameplayHUD/LevelComplete"); ++i) frame();
    ASSERT_TRUE(shown("GameplayHUD/LevelComplete"));

    // The total counts up from nothing to what the stage paid.
    auto* screen = engine::GameObject::find("GameplayHUD/LevelComplete")
                       ->getComponent<LevelCompleteUIController>();
    auto* total = engine::GameObject::find("GameplayHUD/LevelComplete/Rewards/Total/Value")
                      ->getComponent<engine::Text>();
    ASSERT_GT(screen->totalBonus, 0);
    EXPECT_LT(std::stoi(total->text()), screen->totalBonus / 4);

    // The screen's two sparkles come a moment after it, one after the other.
    EXPECT_FALSE(shown("GameplayHUD/LevelComplete/Sparkle0"));
    run(1);
    EXPECT_GT(std::stoi(total->text()), screen->totalBonus / 4);
    EXPECT_LT(std::stoi(total->text()), screen->totalBonus);
    run(0.5f);
    EXPECT_FALSE(shown("GameplayHUD/LevelComplete/Sparkle0"));
    run(0.25f);
    EXPECT_TRUE(shown("GameplayHUD/LevelComplete/Sparkle0"));
    EXPECT_FALSE(shown("GameplayHUD/LevelComplete/Sparkle1"));
    run(0.15f);
    EXPECT_TRUE(shown("GameplayHUD/LevelComplete/Sparkle1"));

    // The title above the buttons types itself out, letter by letter.
    const char* title = "GameplayHUD/LevelComplete/CompleteRoot/Title";
    for (int i = 0; i < int(10 / kDt) && !shown(title); ++i) frame();
    ASSERT_TRUE(shown(title));
    auto* label = engine::GameObject::find(title)->getComponent<engine::Text>();
    const std::string full = label->text();
    ASSERT_GT(full.size(), 8u);
    run(0.5f);
    EXPECT_TRUE(label->isActiveAndEnabled());
    EXPECT_FALSE(label->text().empty());
    EXPECT_LT(label->text().size(), full.size());
    EXPECT_EQ(full.rfind(label->text(), 0), 0u) << label->text();
    run(2);
    EXPECT_EQ(label->text(), full);
    EXPECT_EQ(label->localizationKey(), "MissionComplete");  // it still follows the language
    EXPECT_EQ(total->text(), std::to_string(screen->totalBonus));

    // The objectives panel lists the stage's first objective as reached; its cross closes it
    // and leaves the rest of the screen.
    const char* objectives = "GameplayHUD/LevelComplete/Objectives";
    ASSERT_TRUE(shown(objectives));
    auto* line = engine::GameObject::find("GameplayHUD/LevelComplete/Objectives/Line0");
    EXPECT_EQ(line->getComponent<engine::Text>()->text(), "Complete the stage");
    EXPECT_EQ(
        line->transform()->find("Mark")->gameObject()->getComponent<engine::Image>()->sprite(),
        "ui/starFull");
    const std::string cross = std::string(objectives) + "/Close";
    ASSERT_TRUE(engine::UiDriver::isClickable(cross)) << engine::UiDriver::reach(cross).why;
    ASSERT_TRUE(engine::UiDriver::click(cross));
    engine::UiDriver::runUntilIdle(kDt);
    EXPECT_FALSE(shown(objectives));
    EXPECT_TRUE(shown("GameplayHUD/LevelComplete/CompleteRoot/Buttons/Next"));
}

// The zone round his start alerts the stage when he comes into play, without a shot; walking
// out of it and back in never raises the alert again (each alert restarts the battle voices).
TEST_F(StageFlow, TheZoneAtHisStartAlertsTheStageOnceHoweverOftenHeComesBack) {
    int alerts = 0;
    const int token = EventManager::bulletFiredAlert.subscribe([&] { ++alerts; });
    playStage();
    run(0.5f);
    EXPECT_TRUE(stage()->canAlert) << "the zone raised no alert";
    EXPECT_EQ(alerts, 1);
    stage()->PlayerHealth = 100000;
    const engine::Vec3 start = soldier()->transform()->position();
    for (int round = 0; round < 3; ++round) {
        soldier()->transform()->setPosition(start + engine::Vec3(12, 0, 0));
        run(0.5f);
        soldier()->transform()->setPosition(start);
        run(0.5f);
    }
    EXPECT_EQ(alerts, 1) << "coming back alerted the stage again";
    EventManager::bulletFiredAlert.unsubscribe(token);
}

}  // namespace
