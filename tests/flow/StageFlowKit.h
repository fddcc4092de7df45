#pragma once
// The shipped gameplay scene played on the manual clock: the fixture loads a stage, taps the
// briefing, and drives the soldier as the HUD and the look pad would.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiDriver.h"
#include "game/data/GameController.h"
#include "game/data/SingleLocationTask.h"
#include "game/data/StoreManager.h"
#include "game/enemies/EnemySoldier.h"
#include "game/player/AllGameControllers.h"
#include "game/player/WeaponController.h"
#include "game/player/camerarotate.h"
#include "game/setup/GameSetup.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/LevelOrganiser.h"
#include "game/weapons/genericShooter.h"
#include "game/weapons/weaponselector.h"
#include "tests/support/EngineTestSupport.h"

constexpr float kDt = 1.0f / 60;
constexpr const char* kFire = "GameplayHUD/Controls/Controller1/Fire";

class StageFlow : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        engine::Screen::setSize(1280, 720);
        engine::Resources::setAssetsRoot(GAME_ASSETS_DIR);
        setupGame();
        engine::Random::seed(5);
        engine::Prefs::setString("unlockedMissions", "1_2");
        gc()->SelectedMission = 1;
        gc()->SelectedLevel = 2;  // no intro: the soldier is placed at once
    }
    void TearDown() override {
        engine::Engine::reset();
        engine::Prefs::close();
    }

    static GameController* gc() { return GameController::Instance(); }
    static GameSceneController* stage() { return gc()->gameSceneController.get(); }
    static void frame() { engine::Engine::get().frame(kDt); }
    static void run(float seconds) {
        for (int i = 0; i < int(seconds / kDt + 0.5f); ++i) frame();
    }
    static bool shown(const std::string& path) { return engine::GameObject::find(path) != nullptr; }
    static engine::GameObject* soldier() {
        auto* reg = gc()->refAllController.get();
        WeaponController* c = reg ? reg->getCurrentController() : nullptr;
        return c ? c->gameObject() : nullptr;
    }
    static int cash() { return gc()->storeManager ? gc()->storeManager->GetTotalCashCount() : 0; }
    static int soldierKills() {
        return stage()->missionLocationProgress->getCurrentLocation()->listOfTask[0];
    }

    // From the scene's load to play running, by tapping the briefing.
    void playStage() {
        ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
        for (int i = 0; i < 400 && !shown("GameplayHUD/Briefing"); ++i) frame();
        ASSERT_TRUE(shown("GameplayHUD/Briefing"));
        frame();
        ASSERT_TRUE(engine::UiDriver::click("GameplayHUD/Briefing"));
        engine::UiDriver::runUntilIdle(kDt);
        run(0.4f);
        ASSERT_TRUE(stage()->isGameStarted);
        ASSERT_NE(soldier(), nullptr);
        ASSERT_EQ(soldier()->name(), "playerController");
        ASSERT_TRUE(soldier()->activeInHierarchy());
    }

    static engine::Transform* eye() { return soldier()->transform()->find("MainCamera"); }

    // Where a ray from the eye to the enemy's head lands on him: the head, or nothing.
    static bool inSight(engine::GameObject* enemy) {
        engine::Transform* head = enemy->transform()->find("Head");
        engine::Vec3 from = eye()->position(), to = head->position();
        engine::RaycastHit hit;
        if (!engine::Physics::raycast(from, to - from, hit, 300, ~(1 << 8 | 1 << 12))) return false;
        return hit.transform && hit.transform->root() == enemy->transform();
    }

    // The living wave soldiers the soldier can see.
    static std::vector<engine::GameObject*> targets() {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* e : engine::GameObject::findGameObjectsWithTag("Enemy")) {
            auto* s = e->getComponent<EnemySoldier>();
            if (s && !s->isDead && inSight(e)) out.push_back(e);
        }
        return out;
    }

    // The look as the look pad leaves it: the body's yaw, the camera's pitch.
    static void aimAt(engine::GameObject* enemy) {
        engine::Vec3 d = enemy->transform()->find("Head")->position() - eye()->position();
        float yaw = std::atan2(d.x, d.z) * 180 / 3.14159265f;
        float pitch = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 180 / 3.14159265f;
        soldier()->transform()->setLocalEulerAngles({0, yaw, 0});
        eye()->gameObject()->getComponent<camerarotate>()->rotationY = pitch;
    }

    // Holds the HUD's fire button on `enemy` until he dies; false when he outlives `seconds`.
    bool shootDown(engine::GameObject* enemy, float seconds) {
        engine::Ref<engine::GameObject> target(enemy);
        auto* s = enemy->getComponent<EnemySoldier>();
        aimAt(enemy);
        frame();
        EXPECT_TRUE(engine::UiDriver::press(kFire));
        bool dead = false;
        // A lost stage stops the shooting: its continue window counts down meanwhile.
        for (int i = 0; i < int(seconds / kDt) && target && !dead && !stage()->isGameOver; ++i) {
            aimAt(target.get());
            frame();
            dead = s->isDead;
        }
        engine::UiDriver::release();
        frame();
        return dead;
    }

    engine::test::LogCapture log;
};
