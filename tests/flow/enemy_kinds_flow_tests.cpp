// The shipped stages' enemies as a player meets them: a player who never fires is still found,
// gun emplacements sit silent through the briefing and then fight and must fall before their
// location is cleared, a grenadier throws at the player, and a tank drives to its stop.
#include <algorithm>

#include "engine/tween/PathFollower.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/enemies/DestructionVehicle.h"
#include "game/enemies/GernadeAI.h"
#include "game/enemies/VxFixedGunnerWeaponController.h"
#include "tests/flow/StageFlowKit.h"

namespace {

class EnemyKinds : public StageFlow {
protected:
    void select(int mission, int stage) {
        engine::Prefs::setString("unlockedMissions",
                                 std::to_string(mission) + "_" + std::to_string(stage));
        gc()->SelectedMission = mission;
        gc()->SelectedLevel = stage;
    }
    static int locationId() {
        return stage()->currentLevelMeta->locationWavesMeta.currentLocationId;
    }
};

// He taps the briefing and waits: the zone at his start has raised the alert, and their rounds
// find him.
TEST_F(EnemyKinds, APlayerWhoWaitsIsFound) {
    playStage();
    EXPECT_TRUE(stage()->canAlert) << "no alert without a shot";
    for (int i = 0; i < 20 * 60 && stage()->PlayerHealth >= 100; ++i) frame();
    EXPECT_LT(stage()->PlayerHealth, 100);
}

TEST_F(EnemyKinds, EmplacementsHoldFireThroughTheBriefingThenFightAndMustFall) {
    select(2, 3);
    ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
    for (int i = 0; i < 400 && !shown("GameplayHUD/Briefing"); ++i) frame();
    ASSERT_TRUE(shown("GameplayHUD/Briefing"));
    const auto guns = engine::findObjectsOfType<VxFixedGunnerWeaponController>();
    ASSERT_EQ(guns.size(), 2u) << "the stage places its two emplacements";
    auto isGun = [&](const CommonEnemyBehaviour* e) {
        return std::find(guns.begin(), guns.end(), e) != guns.end();
    };
    run(12);  // the briefing is read at leisure
    EXPECT_FLOAT_EQ(stage()->PlayerHealth, 100);
    ASSERT_TRUE(engine::UiDriver::click("GameplayHUD/Briefing"));
    engine::UiDriver::runUntilIdle(kDt);
    run(0.5f);
    ASSERT_TRUE(stage()->isGameStarted);
    // Only the emplacements are left to fight him.
    auto clearButGuns = [&] {
        for (CommonEnemyBehaviour* e : engine::findObjectsOfType<CommonEnemyBehaviour>()) {
            if (!isGun(e) && !e->isDead) e->ApplyDamage(5000, "normal", 0.3f, false);
        }
    };
    for (int i = 0; i < 30 * 60 && stage()->PlayerHealth >= 100; ++i) {
        clearButGuns();
        frame();
    }
    EXPECT_LT(stage()->PlayerHealth, 100) << "the emplacements never hurt him";
    clearButGuns();
    run(4);
    EXPECT_EQ(locationId(), 1) << "cleared with the emplacements standing";
    guns[0]->ApplyDamage(5000, "normal", 0.3f, false);
    run(4);
    EXPECT_EQ(locationId(), 1) << "cleared with an emplacement standing";
    guns[1]->ApplyDamage(5000, "normal", 0.3f, false);
    for (int i = 0; i < 6 * 60 && locationId() == 1; ++i) frame();
    EXPECT_EQ(locationId(), 2);
}

TEST_F(EnemyKinds, AGrenadierThrowsAtThePlayer) {
    select(2, 6);
    playStage();
    GernadeAI* grenade = nullptr;
    for (int i = 0; i < 30 * 60 && !grenade; ++i) {
        stage()->PlayerHealth = 100;
        frame();
        grenade = engine::findObjectOfType<GernadeAI>();
    }
    ASSERT_NE(grenade, nullptr) << "no grenade was thrown";
    engine::Vec3 target = gc()->refAllController->getCurrentController()->targetPoint->position();
    EXPECT_LT(glm::length(grenade->target - target), 2.f);
    EXPECT_GT(grenade->damage, 0);
}

TEST_F(EnemyKinds, ATankDrivesToItsStopPoint) {
    select(3, 2);
    playStage();
    DestructionVehicle* tank = nullptr;
    for (int i = 0; i < 20 * 60 && !tank; ++i) {
        frame();
        for (DestructionVehicle* v : engine::findObjectsOfType<DestructionVehicle>()) {
            if (v->selectedType == DestructionVehicle::enemyType::tank) tank = v;
        }
    }
    ASSERT_NE(tank, nullptr);
    const engine::Vec3 from = tank->transform()->position();
    auto* path = tank->gameObject()->getComponent<engine::PathFollower>();
    for (int i = 0; i < 40 * 60 && !path->isPaused(); ++i) {
        stage()->PlayerHealth = 100;
        frame();
    }
    EXPECT_TRUE(path->isPaused());
    EXPECT_EQ(path->lastReached(), 2);  // its first stop point
    EXPECT_GT(glm::length(tank->transform()->position() - from), 5.f);
}

}  // namespace
