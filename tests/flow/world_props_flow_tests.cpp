// The props beside each environment's first location, met as a player meets them: walked to
// with the HUD's joystick, shot with its fire button, opened with its Action button.
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Ref.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/data/WeaponManagerStore.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/weapons/FPSCommonWeaponSpecs.h"
#include "game/weapons/ObstacleExplosion.h"
#include "tests/flow/StageFlowKit.h"

namespace {

constexpr const char* kJoystick = "GameplayHUD/Controls/Controller1/Joystick";
constexpr const char* kAction = "GameplayHUD/Controls/Controller1/Action";
constexpr const char* kJump = "GameplayHUD/Controls/Controller1/Jump";

float flat(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class WorldProps : public StageFlow {
protected:
    void playOn(int mission, int level) {
        engine::Prefs::setString("unlockedMissions",
                                 std::to_string(mission) + "_" + std::to_string(level));
        gc()->SelectedMission = mission;
        gc()->SelectedLevel = level;
        playStage();
        stage()->isArmourSelected = false;
    }
    static weaponselector* selector() { return soldier()->getComponent<weaponselector>(); }
    static engine::Vec3 at(const std::string& name) {
        engine::GameObject* g = engine::GameObject::find(name);
        EXPECT_NE(g, nullptr) << name;
        return g ? g->transform()->position() : engine::Vec3(0);
    }
    static void face(engine::Vec3 p) {
        engine::Vec3 d = p - soldier()->transform()->position();
        soldier()->transform()->setLocalEulerAngles(
            {0, std::atan2(d.x, d.z) * 180 / 3.14159265f, 0});
        eye()->gameObject()->getComponent<camerarotate>()->rotationY = 0;
    }
    // Holds the joystick forward, turned toward `p` by the look, until the soldier stands
    // within `within` of it (or `seconds` pass). `keepAlive` stands in for the medipacks a
    // player would use: the waves' rounds are not what these tests are about.
    bool walkTo(engine::Vec3 p, float within, float seconds) {
        const auto stick = engine::UiDriver::screenPointOf(kJoystick);
        EXPECT_TRUE(stick.has_value());
        if (!stick) return false;
        EXPECT_TRUE(engine::UiDriver::press(kJoystick, 1));
        engine::UiDriver::moveTo(*stick + engine::Vec2(0, 90), 1);
        bool there = false;
        for (int i = 0; i < int(seconds / kDt) && !there; ++i) {
            face(p);
            frame();
            keepAlive();
            there = flat(soldier()->transform()->position(), p) < within;
        }
        engine::UiDriver::release(1);
        frame();
        return there;
    }
    static void keepAlive() {
        if (!burning_) stage()->PlayerHealth = 100;
    }
    static inline bool burning_ = false;
};

// A shot barrel blows up, all of it at once, and the blast hurts the enemy walking past it.
TEST_F(WorldProps, ABarrelShotThroughTheFireButtonBlowsUpAndHurtsTheEnemyBesideIt) {
    playOn(1, 2);
    CommonEnemyBehaviour* victim = nullptr;
    std::string barrel;
    for (int i = 0; i < 60 * 40 && !victim; ++i) {
        frame();
        keepAlive();
        for (const char* b : {"ExplosiveBarrel1", "ExplosiveBarrel2"}) {
            engine::GameObject* g = engine::GameObject::find(b);
            if (!g) continue;
            engine::RaycastHit hit;
            engine::Vec3 from = eye()->position(), to = g->transform()->position();
            if (!engine::Physics::raycast(from, to - from, hit, 200, ~(1 << 8 | 1 << 12)) ||
                hit.gameObject != g) {
                continue;
            }
            for (CommonEnemyBehaviour* e : engine::findObjectsOfType<CommonEnemyBehaviour>()) {
                if (!e->isDead && flat(e->transform()->position(), to) < 5.5f)
                    victim = e, barrel = b;
            }
        }
    }
    ASSERT_NE(victim, nullptr) << "no enemy came by a barrel in sight";
    engine::Ref<engine::GameObject> prop(engine::GameObject::find(barrel));
    engine::Ref<engine::GameObject> enemy(victim->gameObject());
    const float before = victim->health;
    auto aimAtProp = [&] {
        engine::Vec3 d = prop->transform()->position() - eye()->position();
        soldier()->transform()->setLocalEulerAngles(
            {0, std::atan2(d.x, d.z) * 180 / 3.14159265f, 0});
        eye()->gameObject()->getComponent<camerarotate>()->rotationY =
            std::atan2(d.y, std::hypot(d.x, d.z)) * 180 / 3.14159265f;
    };
    aimAtProp();
    frame();
    ASSERT_TRUE(engine::UiDriver::press(kFire));
    for (int i = 0; i < 60 * 6 && prop; ++i) {
        aimAtProp();
        frame();
        keepAlive();
        // Blowing up, no rim or band of it hangs in the air.
        auto* blast = prop ? prop->getComponent<ObstacleExplosion>() : nullptr;
        if (!blast || !blast->destroyed) continue;
        for (auto* part : prop->getComponentsInChildren<engine::MeshRenderer>())
            EXPECT_FALSE(part->enabled()) << part->gameObject()->name() << " outlived the blast";
    }
    engine::UiDriver::release();
    EXPECT_FALSE(prop) << "the barrel outlived the shots";
    run(0.5f);
    ASSERT_TRUE(enemy) << "the enemy's body went at once";
    EXPECT_TRUE(victim->isDead || victim->health < before)
        << "health " << victim->health << " of " << before;
}

// Walking over the store pickup hands the soldier a gun he lacked; over the rounds, its rounds.
TEST_F(WorldProps, WalkingOverPickupsHandsOverAGunHeLackedAndRounds) {
    playOn(1, 2);
    WeaponManagerStore* store = gc()->weaponManager.get();
    ASSERT_NE(store, nullptr);
    ASSERT_FALSE(store->GetIsGunUnlocked(3));
    ASSERT_TRUE(walkTo(at("WeaponPickup"), 0.5f, 8));
    run(0.2f);
    EXPECT_TRUE(store->GetIsGunUnlocked(3));
    EXPECT_TRUE(selector()->HaveWeapons[3]);
    engine::GameObject* bar = engine::GameObject::find("GameplayHUD/PopUps/SmallPopUp");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->activeInHierarchy());
    EXPECT_EQ(engine::GameObject::find("WeaponPickup"), nullptr) << "the pickup stayed";

    const int before = selector()->specsAt(0)->ammo;
    ASSERT_TRUE(walkTo(at("AmmoPickup"), 0.5f, 8));
    run(0.2f);
    EXPECT_EQ(selector()->specsAt(0)->ammo, before + 24);

    const int grenades = selector()->grenade;
    ASSERT_TRUE(walkTo(at("GrenadePickup"), 0.5f, 8));
    run(0.2f);
    EXPECT_EQ(selector()->grenade, grenades + 1);
}

// The reserve the HUD's ammunition label shows beside the clip ("12 / 48": 48).
int shownReserve() {
    auto* label = engine::GameObject::find("GameplayHUD/Controls/Controller1/Ammo");
    if (!label) return -1;
    const std::string t = label->getComponent<engine::Text>()->text();
    const size_t slash = t.find('/');
    return slash == std::string::npos ? -1 : std::stoi(t.substr(slash + 1));
}

// The ammunition box beside the start hands the gun in his hands 8 rounds each time he walks
// into it, with its sound, and stays; the pistol clip beside it gives its 12 rounds once, with
// the switch sound, and is gone.
TEST_F(WorldProps, TheAmmoBoxFillsTheGunInHandAtEveryWalkAndTheClipOnce) {
    engine::AudioSystem::setBackend(std::make_unique<engine::NullAudioBackend>());
    const auto starts = [](const char* clip) {
        return engine::AudioSystem::nullBackend()->count(engine::NullAudioBackend::Kind::Start,
                                                         clip);
    };
    playOn(1, 2);
    frame();
    ASSERT_EQ(selector()->currentWeapon, 0) << "the test reads the pistol's count on the HUD";
    const engine::Vec3 box = at("AmmoBox");
    for (int walk = 1; walk <= 2; ++walk) {
        SCOPED_TRACE(walk);
        const int before = shownReserve(), sounds = starts("GunReload");
        ASSERT_GE(before, 0);
        ASSERT_TRUE(walkTo(box, 0.5f, 8));
        run(0.3f);
        EXPECT_EQ(shownReserve(), before + 8);
        EXPECT_EQ(starts("GunReload"), sounds + 1);
        EXPECT_NE(engine::GameObject::find("AmmoBox"), nullptr) << "the box went";
        ASSERT_TRUE(walkTo(box + engine::Vec3(-3, 0, 0), 0.5f, 4));
    }
    const int before = shownReserve(), sounds = starts("GunReady");
    ASSERT_TRUE(walkTo(at("PistolClip"), 0.5f, 8));
    run(0.3f);
    EXPECT_EQ(shownReserve(), before + 12);
    EXPECT_EQ(starts("GunReady"), sounds + 1);
    EXPECT_EQ(engine::GameObject::find("PistolClip"), nullptr) << "the clip stayed";
}

// At the watch tower's foot a jump onto the ladder and the stick held forward take him up and
// onto its deck.
TEST_F(WorldProps, TheWatchTowersLadderIsClimbedWithJumpAndTheStick) {
    playOn(1, 2);
    const engine::Vec3 foot = at("WatchTower_Ladder/Bottom");
    ASSERT_TRUE(walkTo(foot, 0.6f, 8));
    const auto stick = engine::UiDriver::screenPointOf(kJoystick);
    ASSERT_TRUE(stick.has_value());
    ASSERT_TRUE(engine::UiDriver::press(kJoystick, 1));
    engine::UiDriver::moveTo(*stick + engine::Vec2(0, 90), 1);
    face(at("WatchTower_Ladder/Top"));
    frame();
    ASSERT_TRUE(engine::UiDriver::click(kJump));
    // The stick is let go once he stands over the deck's middle.
    const engine::Vec3 deck = foot + engine::Vec3(0, 0, 2.2f);
    float highest = 0;
    for (int i = 0; i < 60 * 6 && flat(soldier()->transform()->position(), deck) > 0.8f; ++i) {
        frame();
        keepAlive();
        highest = std::max(highest, soldier()->transform()->position().y);
    }
    engine::UiDriver::release(1);
    run(0.5f);
    EXPECT_GT(highest, 5.2f) << "he never rose up the ladder";
    EXPECT_NEAR(soldier()->transform()->position().y, 5.2f, 0.3f) << "he is not on the deck";
}

// The fire pit hurts the soldier who walks into it, through the stage's own health.
TEST_F(WorldProps, TheFirePitHurtsTheSoldierWhoWalksIn) {
    playOn(2, 2);
    const engine::Vec3 pit = at("FirePit");
    ASSERT_TRUE(walkTo(pit + engine::Vec3(0, 0, 2), 0.6f, 8));
    stage()->PlayerHealth = 100;
    burning_ = true;
    ASSERT_TRUE(walkTo(pit, 0.5f, 4));
    run(1);
    burning_ = false;
    EXPECT_LT(stage()->PlayerHealth, 90) << "a second in the flames cost next to nothing";
    EXPECT_FALSE(stage()->isGameOver);
}

// The shed's door holds him out until the Action button slides it open, watched by the roof's
// camera; the message zone at the door says so on the HUD's message bar, and the grenades
// and the knife inside are his.
TEST_F(WorldProps, TheShedDoorOpensWithActionAndItsMessageShowsAtTheDoor) {
    playOn(1, 2);
    const engine::Vec3 door = at("SupplyShed_Door");
    // The shed's middle, between the grenades and the knife on either side.
    const engine::Vec3 inside = door - engine::Vec3(1.8f, 0, 0);
    ASSERT_TRUE(walkTo(door + engine::Vec3(1.2f, 0, 0), 0.5f, 10));
    run(0.3f);
    engine::GameObject* bar = engine::GameObject::find("GameplayHUD/MessageBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->activeInHierarchy()) << "the message zone at the door showed nothing";
    auto* text = engine::GameObject::find("GameplayHUD/MessageBar/TopBar/Text")
                     ->getComponent<engine::Text>();
    EXPECT_EQ(text->text(), "Supply shed: tap Action to open its door");

    EXPECT_FALSE(walkTo(inside, 0.5f, 3)) << "he walked through the shut door";
    const int grenades = selector()->grenade;
    ASSERT_TRUE(engine::UiDriver::isClickable(kAction));
    ASSERT_TRUE(engine::UiDriver::click(kAction));
    engine::UiDriver::runUntilIdle(kDt);
    run(1.5f);
    const engine::Vec3 panel = at("SupplyShed_Door/Panel");
    EXPECT_NEAR(panel.z - door.z, 1.3f, 0.05f);
    // The roof's camera followed the panel along.
    engine::Transform* watcher = engine::GameObject::find("SupplyShed_Camera")->transform();
    EXPECT_GT(glm::dot(glm::normalize(panel - watcher->position()), watcher->forward()), 0.99f);
    ASSERT_FALSE(selector()->HaveWeapons[17]);
    ASSERT_TRUE(walkTo(inside, 0.4f, 6)) << "the open door still held him out";
    run(0.2f);
    EXPECT_EQ(selector()->grenade, grenades + 1);
    EXPECT_TRUE(selector()->HaveWeapons[17]) << "the knife on the shelf was not his";
}

// The last mission's second stage asks for its fuel tank: the message bar says so at the
// start, and the fire button's rays burst it for the area's objective, once.
TEST_F(WorldProps, TheFuelTankIsASpecialTargetTheFireButtonsRaysDestroy) {
    playOn(5, 2);
    auto* text = engine::GameObject::find("GameplayHUD/MessageBar/TopBar/Text")
                     ->getComponent<engine::Text>();
    EXPECT_EQ(text->text(), "Blow up the red fuel tank ahead");
    engine::GameObject* tank = engine::GameObject::find("SpecialTarget1");
    ASSERT_NE(tank, nullptr);
    SingleLocationTask* here = stage()->missionLocationProgress->getCurrentLocation();
    ASSERT_EQ(here->specialObjectiveTask, 0);
    const engine::Vec3 centre = tank->transform()->position();
    auto aim = [&] {
        engine::Vec3 d = centre - eye()->position();
        soldier()->transform()->setLocalEulerAngles(
            {0, std::atan2(d.x, d.z) * 180 / 3.14159265f, 0});
        eye()->gameObject()->getComponent<camerarotate>()->rotationY =
            std::atan2(d.y, std::hypot(d.x, d.z)) * 180 / 3.14159265f;
    };
    aim();
    frame();
    ASSERT_TRUE(engine::UiDriver::press(kFire));
    for (int i = 0; i < 60 * 10 && here->specialObjectiveTask == 0; ++i) {
        aim();
        frame();
        keepAlive();
    }
    engine::UiDriver::release();
    run(1);
    EXPECT_EQ(here->specialObjectiveTask, 1) << "the tank never counted";
    // Hit again, a burst tank does not count twice.
    aim();
    ASSERT_TRUE(engine::UiDriver::press(kFire));
    run(1);
    engine::UiDriver::release();
    EXPECT_EQ(here->specialObjectiveTask, 1);
}

}  // namespace
