// Stages of several locations played on: each location's enemies fall through the game's own
// damage entry, the stage rides the player to the next location's start without his controls,
// gives them back there, and the new location's waves stand within reach of his guns. On a
// soldier's stage he then shoots one of them down through the HUD's fire button.
#include <algorithm>

#include "engine/tween/PathFollower.h"
#include "game/checks/ReachCheck.h"
#include "game/enemies/AnimalController.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "tests/flow/StageFlowKit.h"

namespace {

struct Kind {
    const char* name;
    int mission, stage;
    const char* controller;  // the controller the stage plays
};

class MovingOn : public StageFlow, public ::testing::WithParamInterface<Kind> {
protected:
    static LevelOrganiser* organiser() { return stage()->currentLevelMeta.get(); }
    static int locationId() { return organiser()->locationWavesMeta.currentLocationId; }
    static engine::GameObject* player() {
        WeaponController* c = gc()->refAllController->getCurrentController();
        return c ? c->gameObject() : nullptr;
    }
    static std::vector<CommonEnemyBehaviour*> living() {
        std::vector<CommonEnemyBehaviour*> out;
        for (CommonEnemyBehaviour* e : engine::findObjectsOfType<CommonEnemyBehaviour>()) {
            if (!e->isDead && e->gameObject()->compareTag("Enemy")) out.push_back(e);
        }
        return out;
    }
    // The farthest the current controller's guns hit, as the content check measures it.
    static float reach() {
        const int id = gc()->refAllController->currentcontrollerId;
        const std::vector<float> all = ReachCheck::controllerReach();
        return size_t(id) < all.size() ? all[size_t(id)] : 0.f;
    }
    static bool controlsShown() {
        return shown(std::string("GameplayHUD/Controls/Controller") +
                     std::to_string(gc()->refAllController->currentcontrollerId));
    }

    // From the load to play running, tapping the briefing as a player does.
    void startStage(const Kind& k) {
        engine::Prefs::setString("unlockedMissions",
                                 std::to_string(k.mission) + "_" + std::to_string(k.stage));
        gc()->SelectedMission = k.mission;
        gc()->SelectedLevel = k.stage;
        ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
        for (int i = 0; i < 600 && !shown("GameplayHUD/Briefing"); ++i) frame();
        ASSERT_TRUE(shown("GameplayHUD/Briefing"));
        frame();
        ASSERT_TRUE(engine::UiDriver::click("GameplayHUD/Briefing"));
        engine::UiDriver::runUntilIdle(kDt);
        run(0.5f);
        ASSERT_TRUE(stage()->isGameStarted);
        ASSERT_NE(player(), nullptr);
        ASSERT_EQ(player()->name(), k.controller);
    }

    // Every enemy of the location falls through the damage entry a hit uses, wave after wave,
    // until the location is cleared; their rounds are not what is tested here.
    void clearLocation() {
        const int here = locationId();
        for (int guard = 0; guard < 400 && locationId() == here; ++guard) {
            for (CommonEnemyBehaviour* e : living()) e->ApplyDamage(5000, "normal", 0.3f, false);
            // A hunt's prize stags fall too, and a flock stage's wolves before they take a sheep.
            for (AnimalController* a : engine::findObjectsOfType<AnimalController>()) {
                if (a->animalID == 3 || a->typeId == 1) a->ApplyDamage(5000, "body");
            }
            stage()->PlayerHealth = 100;
            run(0.25f);
        }
        ASSERT_EQ(locationId(), here + 1) << "location " << here << " never cleared";
    }
};

TEST_P(MovingOn, EachLaterLocationIsReachedByTheStagesRideAndItsEnemiesAreInReach) {
    const Kind k = GetParam();
    startStage(k);
    const int locations = organiser()->locationWavesMeta.totalLocations;
    ASSERT_GE(locations, 2);
    const float gunReach = reach();
    ASSERT_GT(gunReach, 0);
    for (int l = 2; l <= locations; ++l) {
        SCOPED_TRACE("location " + std::to_string(l));
        const engine::Vec3 before = player()->transform()->position();
        clearLocation();
        // The ride: under way without the controls, then over at the new start.
        ASSERT_TRUE(stage()->isMovingOn());
        EXPECT_FALSE(controlsShown());
        // A cut-scene's camera follows its walker from behind and above, looking at him.
        engine::Transform* walker =
            organiser()->transform()->find("CutSceneCharacter/Soldier/Model");
        engine::Transform* cam = organiser()->transform()->find("CutSceneCamera");
        // He is a soldier who swings his legs as he walks, not a shape sliding along.
        engine::Transform* leg = walker ? walker->find("Hips/LegL") : nullptr;
        float lo = 180, hi = -180;
        bool watched = false;
        for (int i = 0; i < 40 * 60 && stage()->isMovingOn(); ++i) {
            stage()->PlayerHealth = 100;
            frame();
            if (leg && leg->gameObject()->activeInHierarchy()) {
                const float pitch = glm::degrees(glm::eulerAngles(leg->localRotation()).x);
                lo = std::min(lo, pitch);
                hi = std::max(hi, pitch);
            }
            if (walker && cam && cam->gameObject()->activeInHierarchy() && i > 60) {
                const engine::Vec3 to = walker->position() - cam->position();
                watched = watched || (glm::length(to) > 4 && glm::length(to) < 9 && to.y < -1.2f &&
                                      glm::dot(glm::normalize(to), cam->forward()) > 0.95f);
            }
        }
        ASSERT_FALSE(stage()->isMovingOn()) << "the ride never ended";
        if (walker && l == 2) {
            EXPECT_TRUE(watched) << "the cut-scene's camera lost its walker";
            ASSERT_NE(leg, nullptr) << "the cut-scene's walker has no legs";
            EXPECT_GT(hi - lo, 30) << "the walker slid along without a step";
        }
        EXPECT_TRUE(controlsShown());
        const engine::Vec3 at = player()->transform()->position();
        engine::Transform* start =
            organiser()->currentLocationMeta->playerLevelMeta.startPositions.front().get();
        EXPECT_LT(glm::length(at - start->position()), 0.5f);
        EXPECT_GT(glm::length(at - before), 30.f) << "the player did not move on";
        run(1);
        const auto enemies = living();
        ASSERT_FALSE(enemies.empty()) << "no wave came at the new location";
        for (CommonEnemyBehaviour* e : enemies) {
            EXPECT_LT(glm::length(e->transform()->position() - at), gunReach)
                << e->gameObject()->name() << " stands beyond reach";
        }
    }
    // On foot he fights the last location's waves himself: his shots through the HUD reach
    // them (a soldier he aims at may step behind cover: he takes the next in sight).
    if (std::string(k.controller) != "playerController") return;
    bool hurt = false;
    for (int tries = 0; tries < 4 && !hurt; ++tries) {
        stage()->PlayerHealth = 100;
        std::vector<engine::GameObject*> seen;
        for (int i = 0; i < 40 && (seen = targets()).empty(); ++i) run(0.5f);
        ASSERT_FALSE(seen.empty()) << "no enemy of the last location in sight of its start";
        engine::Ref<engine::GameObject> target(seen.front());
        auto* enemy = target->getComponent<EnemySoldier>();
        const float before = enemy->health;
        aimAt(target.get());
        frame();
        ASSERT_TRUE(engine::UiDriver::press(kFire));
        for (int i = 0; i < 3 * 60 && target && inSight(target.get()) && !hurt; ++i) {
            aimAt(target.get());
            frame();
            hurt = enemy->health < before;
        }
        engine::UiDriver::release();
        run(0.5f);
    }
    EXPECT_TRUE(hurt) << "his shots fell short";
}

// A hunter who ran his stags down far from the location's start is still carried on: the way
// from where he stood back to the ride's first point crossed the airfield's fence, which held
// him there with his controls gone until the clock ran out.
TEST_F(MovingOn, AHunterFarFromTheStartStillRidesOnToTheNextLocation) {
    startStage(Kind{"AirfieldHunt", 1, 3, "playerController"});
    // Where the bot stood when its last stag fell, 90 m up the airfield from the start.
    player()->transform()->setPosition({-69.4f, 0.1f, -9.8f});
    run(0.5f);
    clearLocation();
    ASSERT_TRUE(stage()->isMovingOn());
    for (int i = 0; i < 40 * 60 && stage()->isMovingOn(); ++i) {
        stage()->PlayerHealth = 100;
        frame();
    }
    ASSERT_FALSE(stage()->isMovingOn()) << "the ride never ended";
    EXPECT_TRUE(controlsShown());
    engine::Transform* start =
        organiser()->currentLocationMeta->playerLevelMeta.startPositions.front().get();
    EXPECT_LT(glm::length(player()->transform()->position() - start->position()), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, MovingOn,
    ::testing::Values(Kind{"AirfieldOnFootTwoLocations", 1, 3, "playerController"},
                      Kind{"AirfieldMountedGunWithCutScene", 1, 4, "MountedGun"},
                      Kind{"RefineryOnFootThreeLocations", 2, 6, "playerController"},
                      Kind{"HarbourMountedGunThreeLocations", 3, 7, "MountedGun"},
                      Kind{"CompoundOnFootLastStand", 5, 8, "playerController"}),
    [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
