// The stage fought from cover: the third-person controller walks to its place, steps between
// the cover places by the HUD's Left and Right, ducks by its Crouch, turns by a finger on its
// look area, and the message zone at the right-hand place hands over to the soldier on a tap.
#include <cmath>

#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/player/TPV_WeaponController.h"
#include "tests/flow/StageFlowKit.h"

namespace {

constexpr const char* kPanel = "GameplayHUD/Controls/Controller0";
const std::string kPlaces = "MissionManager/Mission4/Stage1/Location1/CoverPlaces/";

class CoverStage : public StageFlow {
protected:
    void SetUp() override {
        StageFlow::SetUp();
        engine::Prefs::setString("unlockedMissions", "4_1");
        gc()->SelectedMission = 4;
        gc()->SelectedLevel = 1;
    }
    static engine::GameObject* current() {
        WeaponController* c = gc()->refAllController->getCurrentController();
        return c ? c->gameObject() : nullptr;
    }
    static float apart(engine::GameObject* g, const std::string& place) {
        engine::Vec3 a = g->transform()->position();
        engine::Vec3 b = engine::GameObject::find(kPlaces + place)->transform()->position();
        return std::hypot(a.x - b.x, a.z - b.z);
    }
    static void tap(const std::string& path) {
        ASSERT_TRUE(engine::UiDriver::isClickable(path)) << path;
        ASSERT_TRUE(engine::UiDriver::click(path)) << path;
        engine::UiDriver::runUntilIdle(kDt);
    }
    static void holdOn(float seconds) {
        for (int i = 0; i < int(seconds / kDt); ++i) {
            frame();
            stage()->PlayerHealth = 100;  // the waves' rounds are not what this is about
        }
    }
    // The stage opens with its intro flight and briefing: both tapped away as a player would.
    static void skipIntroAndBriefing() {
        for (int i = 0; i < 600 && !shown("GameplayHUD/IntroPanel/Skip"); ++i) frame();
        frame();
        tap("GameplayHUD/IntroPanel/Skip");
        for (int i = 0; i < 600 && !shown("GameplayHUD/Briefing"); ++i) frame();
        frame();
        tap("GameplayHUD/Briefing");
        holdOn(2);
    }
};

// From cover, each shot of the held Fire flashes the gun's light for a moment.
TEST_F(CoverStage, EachShotFromCoverFlashesTheGunsLight) {
    ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
    ASSERT_NO_FATAL_FAILURE(skipIntroAndBriefing());
    ASSERT_EQ(current()->name(), "ThirdPersonController");
    auto lit = [] {
        for (auto* c : engine::findObjectsOfType<TPV_WeaponController>()) {
            if (c->lightOnShot && c->lightOnShot->enabled()) return true;
        }
        return false;
    };
    int flashes = 0, litFrames = 0, longest = 0, run = 0;
    bool was = false;
    ASSERT_TRUE(engine::UiDriver::press(std::string(kPanel) + "/Fire"));
    for (int i = 0; i < 90; ++i) {
        holdOn(kDt);
        const bool on = lit();
        if (on && !was) ++flashes;
        run = on ? run + 1 : 0;
        longest = std::max(longest, run);
        litFrames += on;
        was = on;
    }
    engine::UiDriver::release();
    EXPECT_GE(flashes, 4) << "the shots did not flash";
    EXPECT_LE(longest, 4) << "a flash stayed on";
    holdOn(0.3f);
    EXPECT_FALSE(lit());
    for (int i = 0; i < 30; ++i) {
        holdOn(kDt);
        EXPECT_FALSE(lit()) << "a flash without a shot";
    }
}

TEST_F(CoverStage, StepsDucksTurnsAndTheMessageZoneHandsOverToTheSoldier) {
    ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
    ASSERT_NO_FATAL_FAILURE(skipIntroAndBriefing());
    engine::GameObject* tps = current();
    ASSERT_NE(tps, nullptr);
    ASSERT_EQ(tps->name(), "ThirdPersonController");
    EXPECT_TRUE(shown(kPanel));
    EXPECT_TRUE(engine::GameObject::find("Players/ThirdPersonController/ThirdPersonBody"))
        << "no body for the camera to look over";
    EXPECT_LT(apart(tps, "Middle"), 0.3f) << "the walk in did not end at the middle place";

    tap(std::string(kPanel) + "/Left");
    holdOn(3.5f);
    EXPECT_LT(apart(tps, "Left"), 0.5f);

    engine::Transform* eyeOf = tps->transform()->find("Stance/Look/ThirdPersonCamera");
    const float standing = eyeOf->position().y;
    tap(std::string(kPanel) + "/Crouch");
    holdOn(1.6f);
    EXPECT_NEAR(eyeOf->position().y, standing - 1, 0.1f) << "the duck did not lower the view";
    tap(std::string(kPanel) + "/Crouch");
    holdOn(1.6f);
    EXPECT_NEAR(eyeOf->position().y, standing, 0.1f);

    // A finger dragged across the look area turns the controller.
    const float yaw = tps->transform()->eulerAngles().y;
    const auto look = engine::UiDriver::screenPointOf(std::string(kPanel) + "/LookArea");
    ASSERT_TRUE(look.has_value());
    ASSERT_TRUE(engine::UiDriver::press(std::string(kPanel) + "/LookArea"));
    for (int i = 1; i <= 30; ++i) {
        engine::UiDriver::moveTo(*look + engine::Vec2(8.f * float(i), 0));
        frame();
    }
    engine::UiDriver::release();
    frame();
    EXPECT_GT(std::abs(std::remainder(tps->transform()->eulerAngles().y - yaw, 360.f)), 5.f)
        << "the drag did not turn him";

    // From cover his gun reaches the waves: the look turned on a soldier in sight (the camera
    // rides over his shoulder, so it is the camera that is aimed), Fire held.
    engine::Transform* lookRig = tps->transform()->find("Stance/Look");
    auto aimCameraAt = [&](engine::Vec3 p) {
        for (int k = 0; k < 4; ++k) {
            const engine::Vec3 d = p - eyeOf->position();
            tps->transform()->setEulerAngles({0, std::atan2(d.x, d.z) * 180 / 3.14159265f, 0});
            lookRig->setLocalEulerAngles(
                {-std::atan2(d.y, std::hypot(d.x, d.z)) * 180 / 3.14159265f, 0, 0});
        }
    };
    EnemySoldier* mark = nullptr;
    for (int i = 0; i < 60 * 30 && !mark; ++i) {
        holdOn(kDt);
        for (EnemySoldier* e : engine::findObjectsOfType<EnemySoldier>()) {
            if (e->isDead) continue;
            const engine::Vec3 head = e->transform()->find("Head")->position();
            engine::RaycastHit hit;
            const engine::Vec3 from = eyeOf->position();
            if (engine::Physics::raycast(from, head - from, hit, 200, ~(1 << 8 | 1 << 12)) &&
                hit.transform->root() == e->transform()) {
                mark = e;
            }
        }
    }
    ASSERT_NE(mark, nullptr) << "no soldier came in sight of the cover";
    const float health = mark->health;
    engine::Ref<engine::GameObject> marked(mark->gameObject());
    ASSERT_TRUE(engine::UiDriver::press(std::string(kPanel) + "/Fire"));
    for (int i = 0; i < 60 * 6 && marked && mark->health >= health; ++i) {
        aimCameraAt(mark->transform()->find("Head")->position() - engine::Vec3(0, 0.6f, 0));
        frame();
        stage()->PlayerHealth = 100;
    }
    engine::UiDriver::release();
    holdOn(0.3f);
    EXPECT_TRUE(!marked || mark->health < health) << "his rounds never reached the soldier";

    // Over to the right-hand place: its zone asks, and the stage waits for the tap.
    tap(std::string(kPanel) + "/Right");
    holdOn(2.2f);
    tap(std::string(kPanel) + "/Right");
    holdOn(3.5f);
    EXPECT_LT(apart(tps, "Right"), 1.6f) << "he never came by the right-hand place";
    const std::string bar = "GameplayHUD/MessageBar/TopBar";
    ASSERT_TRUE(shown(bar + "/Tap")) << "the message zone asked nothing";
    EXPECT_EQ(engine::GameObject::find(bar + "/Text")->getComponent<engine::Text>()->text(),
              "Tap to leave cover and go on foot");
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    const engine::Vec3 there = tps->transform()->position();
    tap(bar + "/Tap");
    holdOn(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    engine::GameObject* now = current();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->name(), "playerController");
    EXPECT_TRUE(now->activeInHierarchy());
    EXPECT_TRUE(shown("GameplayHUD/Controls/Controller1"));
    EXPECT_FALSE(shown(kPanel));
    const engine::Vec3 feet = now->transform()->position();
    EXPECT_LT(std::hypot(feet.x - there.x, feet.z - there.z), 0.5f)
        << "the soldier did not take the cover place";
}

// The body the camera looks over is a soldier of the player's side, not a bare shape, and it
// does what the HUD has its controller do: it ducks behind the cover and stands again, its gun
// kicks at each shot, its arm winds back and over for a grenade, and the gun button swaps guns.
TEST_F(CoverStage, TheBodyOverTheShoulderDucksFiresAndThrowsAsItsControllerDoes) {
    ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
    ASSERT_NO_FATAL_FAILURE(skipIntroAndBriefing());
    engine::GameObject* tps = current();
    ASSERT_EQ(tps->name(), "ThirdPersonController");
    engine::Transform* body = tps->transform()->find("ThirdPersonBody");
    ASSERT_NE(body, nullptr);
    int parts = 0;
    for (auto* r : body->gameObject()->getComponentsInChildren<engine::MeshRenderer>(true)) {
        EXPECT_NE(r->mesh(), "Capsule") << r->gameObject()->name() << " is a bare capsule";
        EXPECT_EQ(r->gameObject()->layer(), 9)
            << r->gameObject()->name() << " off the body's layer";
        parts += r->gameObject()->activeInHierarchy();
    }
    EXPECT_GT(parts, 15) << "no soldier's model on the body";
    engine::Transform* hips = body->find("Model/Hips");
    engine::Transform* shin = body->find("Model/Hips/LegL/ShinL");
    engine::Transform* arm = body->find("Model/Hips/Torso/ArmR");
    engine::Transform* rifle = body->find("Rifle");
    ASSERT_TRUE(hips && shin && arm && rifle && body->find("Model/Hips/Torso/HeadModel"));
    auto turnFrom = [](const engine::Quat& a, const engine::Quat& b) {
        return 2 * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))) * 57.3f;
    };
    const float standing = hips->position().y - body->position().y;
    const engine::Quat knee = shin->localRotation();
    // Fire held for some frames: how far the gun moved from where it was.
    auto firing = [&](int frames) {
        const engine::Vec3 from = rifle->localPosition();
        float moved = 0;
        if (!engine::UiDriver::press(std::string(kPanel) + "/Fire")) {
            ADD_FAILURE() << "Fire cannot be pressed";
            return 0.f;
        }
        for (int i = 0; i < frames; ++i) {
            holdOn(kDt);
            moved = std::max(moved, glm::distance(from, rifle->localPosition()));
        }
        engine::UiDriver::release();
        return moved;
    };

    tap(std::string(kPanel) + "/Crouch");
    holdOn(1.6f);
    EXPECT_LT(hips->position().y - body->position().y, standing - 0.3f)
        << "the view ducked and the body stayed up";
    EXPECT_GT(turnFrom(knee, shin->localRotation()), 60) << "ducked without bending the knees";
    // Ducked, a shot leaves his gun down behind the cover.
    EXPECT_LT(firing(30), 0.05f) << "firing ducked popped him up";
    tap(std::string(kPanel) + "/Crouch");
    holdOn(1.6f);
    EXPECT_NEAR(hips->position().y - body->position().y, standing, 0.03f) << "he never stood";

    const engine::Vec3 rest = rifle->localPosition();
    EXPECT_GT(firing(40), 0.06f) << "the shots did not move his gun";
    holdOn(1);
    EXPECT_LT(glm::distance(rest, rifle->localPosition()), 0.03f) << "the gun did not settle";

    const engine::Quat armRest = arm->localRotation();
    tap(std::string(kPanel) + "/Grenade");
    float swing = 0;
    for (int i = 0; i < 60; ++i) {
        holdOn(kDt);
        swing = std::max(swing, turnFrom(armRest, arm->localRotation()));
    }
    EXPECT_GT(swing, 90) << "the throw did not swing his arm";
    EXPECT_LT(turnFrom(armRest, arm->localRotation()), 5) << "the arm stayed up after the throw";

    // The HUD's gun button swaps the gun in his hands, and back.
    auto held = [&] {
        std::string shown;
        for (const char* g : {"Gun0", "Gun1"}) {
            if (rifle->find(g)->gameObject()->activeInHierarchy()) shown += g;
        }
        return shown;
    };
    EXPECT_EQ(held(), "Gun0");
    tap(std::string(kPanel) + "/GunChange");
    EXPECT_EQ(held(), "Gun1");
    tap(std::string(kPanel) + "/GunChange");
    EXPECT_EQ(held(), "Gun0");
}

}  // namespace
