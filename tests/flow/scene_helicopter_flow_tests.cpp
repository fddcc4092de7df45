// The helicopter of a stage's last location as a player meets it: nowhere until he arrives
// there, then it flies in, fires at him, and falls when he shoots it down through the HUD.
#include "engine/physics/Rigidbody.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/enemies/HeliAI.h"
#include "game/player/WeaponLauncher.h"
#include "tests/flow/ArsenalFlowKit.h"

namespace {

class SceneHelicopter : public ArsenalFlow {
protected:
    static LevelOrganiser* organiser() { return stage()->currentLevelMeta.get(); }
    static int locationId() { return organiser()->locationWavesMeta.currentLocationId; }
    static HeliAI* heli() { return engine::findObjectOfType<HeliAI>(); }

    void startStage(int mission, int level) {
        engine::Prefs::setString("unlockedMissions",
                                 std::to_string(mission) + "_" + std::to_string(level));
        gc()->SelectedMission = mission;
        gc()->SelectedLevel = level;
        playStage();
    }
    // The location's enemies fall through the damage entry a hit uses; the ride then takes
    // him on.
    void clearLocation() {
        const int here = locationId();
        for (int guard = 0; guard < 400 && locationId() == here; ++guard) {
            for (CommonEnemyBehaviour* e : engine::findObjectsOfType<CommonEnemyBehaviour>()) {
                if (!e->isDead && !e->gameObject()->getComponent<HeliAI>())
                    e->ApplyDamage(5000, "normal", 0.3f, false);
            }
            stage()->PlayerHealth = 100;
            run(0.25f);
        }
        ASSERT_EQ(locationId(), here + 1);
        for (int i = 0; i < 40 * 60 && stage()->isMovingOn(); ++i) {
            stage()->PlayerHealth = 100;
            frame();
        }
        ASSERT_FALSE(stage()->isMovingOn());
    }
};

TEST_F(SceneHelicopter, ItComesAtTheLastLocationFiresAndIsShotDown) {
    startStage(3, 6);
    const int locations = organiser()->locationWavesMeta.totalLocations;
    ASSERT_EQ(locations, 3);
    for (int l = 2; l <= locations; ++l) {
        EXPECT_EQ(heli(), nullptr) << "up before he reached the last location";
        clearLocation();
    }
    run(0.5f);
    HeliAI* h = heli();
    ASSERT_NE(h, nullptr) << "no helicopter came";
    engine::Ref<engine::GameObject> copter(h->gameObject());
    const engine::Vec3 player = soldier()->transform()->position();
    const engine::Vec3 from = copter->transform()->position();
    // It flies in and opens fire on him: rounds leave its gun.
    auto* gun = copter->transform()
                    ->find("Nozzle/MachineGun")
                    ->gameObject()
                    ->getComponent<WeaponLauncher>();
    ASSERT_NE(gun, nullptr);
    const int rounds = gun->Ammo;
    for (int i = 0; i < 20 * 60 && gun->Ammo >= rounds - 3; ++i) {
        stage()->PlayerHealth = 100;
        frame();
    }
    EXPECT_LT(gun->Ammo, rounds - 3) << "it never fired";
    const engine::Vec3 at = copter->transform()->position();
    EXPECT_LT(glm::length(at - player), glm::length(from - player) - 20) << "it did not come";
    EXPECT_GT(at.y, player.y + 8) << "it came on the ground";

    // Held in his sights, the pistol brings it down: it falls and is gone.
    auto* base = copter->getComponent<CommonEnemyBehaviour>();
    auto aim = [&] {
        engine::Vec3 d = copter->transform()->position() - eye()->position();
        float yaw = std::atan2(d.x, d.z) * 180 / 3.14159265f;
        float pitch = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 180 / 3.14159265f;
        soldier()->transform()->setLocalEulerAngles({0, yaw, 0});
        eye()->gameObject()->getComponent<camerarotate>()->rotationY = pitch;
    };
    aim();
    frame();
    ASSERT_FALSE(stage()->isGameOver) << "lost, mode " << stage()->gameOverMode;
    ASSERT_TRUE(engine::UiDriver::press(kFire));
    for (int i = 0; i < 60 * 60 && copter && !base->isDead; ++i) {
        stage()->PlayerHealth = 100;
        aim();
        frame();
    }
    engine::UiDriver::release();
    ASSERT_TRUE(copter);
    ASSERT_TRUE(base->isDead) << "his rounds never brought it down: health " << base->health;
    const float y = copter->transform()->position().y;
    run(1);
    ASSERT_TRUE(copter);
    EXPECT_LT(copter->transform()->position().y, y - 1) << "it did not fall";
    // Its guns are silent while it falls.
    const int left = gun->Ammo;
    run(3);
    EXPECT_EQ(gun->Ammo, left);
    run(2);
    EXPECT_FALSE(copter) << "the wreck was never removed";
}

// The stages it flies in: the counter-attack and the last stand of every mission, and no other.
TEST_F(SceneHelicopter, OnlyTheCounterAttackAndTheLastStandHaveOne) {
    for (int level = 2; level <= 8; ++level) {  // stage 1 opens on its intro
        SCOPED_TRACE("stage " + std::to_string(level));
        engine::Prefs::setString("unlockedMissions", "3_" + std::to_string(level));
        gc()->SelectedMission = 3;
        gc()->SelectedLevel = level;
        ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
        for (int i = 0; i < 600 && !shown("GameplayHUD/Briefing"); ++i) frame();
        ASSERT_TRUE(shown("GameplayHUD/Briefing"));
        const auto copters = organiser()->gameObject()->getComponentsInChildren<HeliAI>(true);
        EXPECT_EQ(copters.size(), level == 6 || level == 8 ? 1u : 0u);
    }
}

}  // namespace
