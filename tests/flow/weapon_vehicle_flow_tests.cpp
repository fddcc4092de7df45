// The soldier's arsenal and the enemy vehicles on the shipped gameplay scene: weapons taken up
// through the HUD's weapon-change button each hurt an enemy in their own way (a ray, a projectile,
// a blade), and a stage's vehicle comes, fires at the soldier and falls to his shots.
#include "engine/core/Math.h"
#include "engine/tween/PathFollower.h"
#include "game/enemies/DestructionVehicle.h"
#include "game/stage/KillTally.h"
#include "tests/flow/ArsenalFlowKit.h"

namespace {

constexpr int kPistol = 0, kPulseGun = 11, kKnife = 17;

TEST_F(ArsenalFlow, TheSoldierSwitchesThroughTheHudAndHurtsAnEnemyWithARayAProjectileAndABlade) {
    for (int id : {kPistol, kPulseGun, kKnife}) engine::Prefs::setInt("GunUnlocked" + std::to_string(id), 1);
    playStage();
    run(1);
    auto seen = targets();
    ASSERT_FALSE(seen.empty());
    engine::GameObject* enemy = seen.front();
    auto* e = enemy->getComponent<EnemySoldier>();
    e->health = 2000;  // lives through all three
    // He stands still, so the soldier can walk up to him with the blade.
    if (auto* path = enemy->getComponent<engine::PathFollower>()) path->pause();

    struct Case {
        int gun;
        const char* type;
    };
    for (const Case& c : {Case{kPistol, "genericShooter"}, Case{kPulseGun, "pulser"},
                          Case{kKnife, "knife"}}) {
        SCOPED_TRACE(c.type);
        if (c.gun == kKnife) {
            // Within the blade's reach, facing him.
            engine::Vec3 at = enemy->transform()->position();
            engine::Vec3 away = engine::math::normalizeSafe(soldier()->transform()->position() - at);
            soldier()->transform()->setPosition(at + away * 1.3f);
        }
        takeUp(c.gun);
        engine::GameObject* w = selector()->Weapons[size_t(c.gun)].get();
        ASSERT_NE(w->getComponent(c.type), nullptr);
        EXPECT_GT(hurt(enemy, 6), 0) << c.type << " never hurt him";
        EXPECT_FALSE(e->isDead);
    }
    EXPECT_EQ(log.count(engine::LogType::Error) + log.count(engine::LogType::Exception), 0);
}

class VehicleFlow : public ArsenalFlow {
protected:
    static DestructionVehicle* vehicleOf(DestructionVehicle::enemyType type) {
        for (DestructionVehicle* v : engine::findObjectsOfType<DestructionVehicle>()) {
            if (v->selectedType == type && !v->isDead) return v;
        }
        return nullptr;
    }
    // Everything but the helicopter falls through its damage entry as it comes: the way to the
    // gunship is cleared, and only the gunship fires at the soldier.
    static void clearAllBut(const DestructionVehicle* keep) {
        for (CommonEnemyBehaviour* e : engine::findObjectsOfType<CommonEnemyBehaviour>()) {
            if (e != keep && !e->isDead) e->ApplyDamage(5000, "normal", 0.3f, false);
        }
    }
    static int vehicleKills() {
        return KillTally::vehicles(*stage()->missionLocationProgress->getCurrentLocation());
    }
};

// Mission 3 stage 2: one location with a tank from its start, and no intro.
TEST_F(VehicleFlow, AStagesTankFiresAtTheSoldierAndFallsToHisShots) {
    engine::Prefs::setString("unlockedMissions", "3_2");
    gc()->SelectedMission = 3;
    gc()->SelectedLevel = 2;
    playStage();
    DestructionVehicle* tank = nullptr;
    for (int i = 0; i < 20 * 60 && !(tank = vehicleOf(DestructionVehicle::enemyType::tank)); ++i)
        frame();
    ASSERT_NE(tank, nullptr) << "the stage's tank never came";
    engine::Ref<engine::GameObject> copy(tank->gameObject());
    if (auto* path = copy->getComponent<engine::PathFollower>()) path->pause();
    // He steps out from behind the start point's cover, into the open 15 m from the tank.
    engine::Vec3 at = copy->transform()->position();
    engine::Vec3 toward = engine::math::normalizeSafe(soldier()->transform()->position() - at);
    soldier()->transform()->setPosition(at + toward * 15.0f);
    clearAllBut(tank);
    stage()->AlertEnemies();
    stage()->PlayerHealth = 100;
    // Its gun opens after the record's delay, and its rounds reach the soldier.
    for (int i = 0; i < 30 * 60 && stage()->PlayerHealth >= 100; ++i) {
        clearAllBut(tank);
        frame();
    }
    EXPECT_LT(stage()->PlayerHealth, 100) << "the tank never hurt him";
    EXPECT_FALSE(stage()->isGameOver);

    const int killsBefore = vehicleKills();
    const float before = tank->health;
    aimAtBody(copy.get());
    frame();
    ASSERT_TRUE(engine::UiDriver::press(kFire));
    for (int i = 0; i < 90 * 60 && copy && !tank->isDead; ++i) {
        aimAtBody(copy.get());
        clearAllBut(tank);
        if (stage()->PlayerHealth < 30) stage()->PlayerHealth = 100;  // he outlasts the duel
        // A long duel empties the clips: the HUD's ammunition button refills them.
        if (i % 60 == 0) selector()->AddWeaponAmmos(30);
        frame();
    }
    engine::UiDriver::release();
    ASSERT_TRUE(copy) << "removed before it died";
    EXPECT_LT(tank->health, before);
    ASSERT_TRUE(tank->isDead) << "health left " << tank->health;
    // Vehicles report at once, as kind 2.
    frame();
    EXPECT_EQ(vehicleKills(), killsBefore + 1);
    EXPECT_EQ(KillTally::count(*stage()->missionLocationProgress->getCurrentLocation(),
                               KillTally::kHelicopter),
              killsBefore + 1);
    run(5.5f);
    EXPECT_FALSE(copy) << "the wreck stays";
}

}  // namespace
