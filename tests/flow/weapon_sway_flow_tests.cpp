// The gun in the soldier's hands lags behind his look: a finger dragged across the look pad
// swings it off the view, and it springs back when the finger stops. A round fired while it is
// swung, right after a quick turn onto an enemy, still flies along the look and strikes him.
#include "tests/flow/ArsenalFlowKit.h"

namespace {

constexpr const char* kLookPad = "GameplayHUD/Controls/Controller1/LookArea";

class GunSway : public ArsenalFlow {
protected:
    // How far the guns are turned off the view, in degrees.
    static float swing() {
        const engine::Quat q = eye()->find("Weapons")->localRotation();
        return glm::degrees(2 * std::acos(std::min(1.f, std::abs(q.w))));
    }
};

TEST_F(GunSway, TheGunSwingsBehindALookDragAndSettles) {
    playStage();
    run(1);
    EXPECT_LT(swing(), 0.01f) << "the gun is off the view before any turn";
    const auto pad = engine::UiDriver::screenPointOf(kLookPad);
    ASSERT_TRUE(pad.has_value());
    ASSERT_TRUE(engine::UiDriver::press(kLookPad));
    float most = 0;
    for (int i = 1; i <= 12; ++i) {
        engine::UiDriver::moveTo(*pad + engine::Vec2(-25.f * float(i), 6.f * float(i)));
        frame();
        most = std::max(most, swing());
    }
    engine::UiDriver::release();
    frame();
    EXPECT_GT(most, 1.f) << "the gun turned with the look as if bolted to it";
    EXPECT_LE(most, 4.3f) << "the gun swung off the screen";
    run(1.5f);
    EXPECT_LT(swing(), 0.2f) << "the gun did not come back to the view";
}

struct RoundCase {
    int gun;
    const char* name;
};

TEST_F(GunSway, ARoundFiredRightAfterAQuickTurnStillStrikesAtTheLook) {
    for (const RoundCase& c :
         {RoundCase{10, "Slug Gun"}, RoundCase{11, "Pulse Gun"}, RoundCase{14, "Crossbow"}}) {
        SCOPED_TRACE(c.name);
        engine::Prefs::setInt("GunUnlocked" + std::to_string(c.gun), 1);
        playStage();
        takeUp(c.gun);
        engine::GameObject* enemy = stillEnemy();
        ASSERT_NE(enemy, nullptr);
        engine::Ref<engine::GameObject> target(enemy);
        auto* e = enemy->getComponent<EnemySoldier>();
        standOff(enemy, 14);
        run(1);
        // The look swung 40 degrees off him, then in one frame back onto his chest.
        engine::Transform* body = soldier()->transform();
        const engine::Vec3 onHim = body->localEulerAngles();
        body->setLocalEulerAngles(onHim + engine::Vec3(0, 40, 0));
        run(1.5f);
        stage()->PlayerHealth = 100;
        body->setLocalEulerAngles(onHim);
        frame();
        const float before = e->health;
        ASSERT_TRUE(engine::UiDriver::press(kFire));
        frame();
        EXPECT_GT(swing(), 1.5f) << "the gun was not swung when the round left";
        engine::UiDriver::release();
        for (int i = 0; i < 90 && target && e->health >= before; ++i) {
            stage()->PlayerHealth = 100;
            frame();
        }
        ASSERT_TRUE(target);
        EXPECT_LT(e->health, before) << "the round left along the swung gun, not the look";
    }
}

}  // namespace
