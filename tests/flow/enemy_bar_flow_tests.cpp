// The bar over an enemy as a player sees it on the shipped gameplay scene: hidden until he is
// shot, down by what the shot took, gone again a moment after the last hit and at his death.
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/enemies/DestructionVehicle.h"
#include "tests/flow/ArsenalFlowKit.h"

namespace {

class EnemyBar : public ArsenalFlow {
protected:
    static engine::GameObject* barOf(engine::GameObject* enemy) {
        engine::Transform* t = enemy->transform()->find("HealthBar");
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(EnemyBar, ShootingASoldierDropsHisBarWhichHidesAgainAfterwards) {
    playStage();
    engine::GameObject* enemy = stillEnemy();
    ASSERT_NE(enemy, nullptr) << "no soldier in sight";
    auto* e = enemy->getComponent<EnemySoldier>();
    engine::GameObject* bar = barOf(enemy);
    ASSERT_NE(bar, nullptr);
    auto* slider = bar->getComponent<engine::Slider>();
    ASSERT_NE(slider, nullptr);
    auto* canvas = bar->getComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode(), engine::RenderMode::WorldSpace);
    EXPECT_FALSE(bar->activeInHierarchy()) << "shown before any hit";
    // Above his head, where the player sees it.
    EXPECT_GT(bar->transform()->position().y, enemy->transform()->find("Head")->position().y);

    // One round from the pistol: he lives, his bar shows what is left.
    EXPECT_TRUE(engine::UiDriver::press(kFire));
    const float before = e->health;
    for (int i = 0; i < 3 * 60 && e->health >= before; ++i) {
        aimAtBody(enemy);
        frame();
    }
    engine::UiDriver::release();
    frame();
    ASSERT_LT(e->health, before) << "the shot missed";
    ASSERT_FALSE(e->isDead);
    EXPECT_TRUE(bar->activeInHierarchy()) << "no bar after a hit";
    EXPECT_NEAR(slider->value(), e->health / 100, 1e-4);
    EXPECT_LT(slider->value(), 1);
    // A bar to read: a finger on it reaches whatever lies under it, never the bar.
    engine::GameObject* fill = bar->transform()->find("Fill")->gameObject();
    if (auto at = engine::UiDriver::screenPointOf(fill)) {
        EXPECT_NE(engine::UiDriver::topmostAt(*at), fill);
        EXPECT_NE(engine::UiDriver::topmostAt(*at), bar);
    }
    run(1.6f);
    EXPECT_FALSE(bar->activeInHierarchy()) << "still shown 1.6 s after the last hit";

    // Shot down: no bar over the body.
    ASSERT_TRUE(shootDown(enemy, 10));
    EXPECT_FALSE(bar->activeInHierarchy());
}

// Every enemy kind a stage fields carries its bar, hidden, and wired to its own enemy.
TEST_F(EnemyBar, EveryWaveEnemyKindCarriesAHiddenBar) {
    struct Case {
        int mission, stage;
    };
    const Case cases[] = {{1, 2}, {2, 6}, {3, 2}};
    int soldiers = 0, vehicles = 0;
    for (const Case& c : cases) {
        engine::Prefs::setString("unlockedMissions",
                                 std::to_string(c.mission) + "_" + std::to_string(c.stage));
        gc()->SelectedMission = c.mission;
        gc()->SelectedLevel = c.stage;
        playStage();
        for (int i = 0; i < 20 * 60 && vehicles == 0 && c.mission == 3; ++i) {
            stage()->PlayerHealth = 100;
            frame();
            vehicles = int(engine::findObjectsOfType<DestructionVehicle>().size());
        }
        for (CommonEnemyBehaviour* e : engine::findObjectsOfType<CommonEnemyBehaviour>()) {
            const bool soldierKind = dynamic_cast<EnemySoldier*>(e) != nullptr;
            const bool vehicleKind = dynamic_cast<DestructionVehicle*>(e) != nullptr;
            if (!soldierKind && !vehicleKind) continue;
            SCOPED_TRACE(e->gameObject()->name());
            soldiers += soldierKind;
            ASSERT_TRUE(e->canShowSlider);
            ASSERT_TRUE(e->healthSlider);
            EXPECT_EQ(e->healthSlider->transform()->parent(), e->transform());
            EXPECT_TRUE(e->isDead || !e->healthSlider->gameObject()->activeSelf());
        }
    }
    EXPECT_GT(soldiers, 0);
    EXPECT_GT(vehicles, 0);
}

}  // namespace
