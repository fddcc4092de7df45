// The soldier's HUD on the shipped gameplay scene, worked by finger and the look pad only: aim
// and the sniper's scope, auto-fire, the ammunition count, running and crouching, the hit
// effects and the shake, the look sensitivity, armour, and the mounted gun's camera.
#include "engine/graphics/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerHealth.h"
#include "game/player/playercontroller.h"
#include "game/weapons/Damage_Tps.h"
#include "game/weapons/FPSCommonWeaponSpecs.h"
#include "tests/flow/ArsenalFlowKit.h"

namespace {

constexpr const char* kPanel = "GameplayHUD/Controls/Controller1/";
constexpr int kPistol = 0, kSniper = 6;

std::string at(const char* name) {
    return std::string(kPanel) + name;
}

class HudFlow : public ArsenalFlow {
protected:
    static playercontroller* body() { return soldier()->getComponent<playercontroller>(); }
    static engine::Camera* view() { return engine::Camera::main(); }
    static void tap(const std::string& path) {
        ASSERT_TRUE(engine::UiDriver::click(path)) << path;
        engine::UiDriver::runUntilIdle(kDt);
    }

    // The ammunition text as clip and reserve.
    static std::pair<int, int> ammoShown() {
        auto* t = engine::GameObject::find(at("Ammo"))->getComponent<engine::Text>();
        int clip = -1, reserve = -1;
        std::sscanf(t->text().c_str(), "%d / %d", &clip, &reserve);
        return {clip, reserve};
    }

    // A finger on the look pad, moved by `pixels`.
    static void look(engine::Vec2 pixels) {
        ASSERT_TRUE(engine::UiDriver::drag(at("LookArea"), pixels, 10, 4));
        engine::UiDriver::runUntilIdle(kDt);
        frame();
    }
    static float yaw() { return soldier()->transform()->eulerAngles().y; }
    static engine::Vec3 gaze() { return view()->transform()->forward(); }
};

TEST_F(HudFlow, AimNarrowsTheViewAndTheSnipersScopeShowsWithItsSlider) {
    engine::Prefs::setInt("GunUnlocked" + std::to_string(kSniper), 1);
    playStage();
    stage()->PlayerHealth = 100000;  // the soldiers' rounds are not what this is about
    for (int gun : {kPistol, kSniper}) {
        SCOPED_TRACE(gun);
        takeUp(gun);
        const float normal = view()->fieldOfView();
        EXPECT_FALSE(shown(at("ZoomSlider"))) << "the zoom slider shows before he aims";
        tap(at("Aim"));
        run(1.5f);
        EXPECT_TRUE(selector()->isZoomed);
        EXPECT_EQ(shown(at("ZoomSlider")), gun == kSniper) << "the slider goes with the scope";
        EXPECT_LT(view()->fieldOfView(), normal - 5) << "aim did not narrow the view";
        EXPECT_EQ(shown("GameplayHUD/Scope"), gun == kSniper);
        EXPECT_FALSE(shown("GameplayHUD/Status/Crosshair")) << "aimed guns hide the crosshair";
        if (gun == kSniper) {
            // The scope's black frame is drawn under the controls and the status bar, so he
            // still sees Fire, Aim and his health through it.
            auto drawn = [](const char* path) {
                return engine::GameObject::find(path)->transform()->siblingIndex();
            };
            for (const char* over : {"GameplayHUD/Controls", "GameplayHUD/Status"}) {
                EXPECT_LT(drawn("GameplayHUD/Scope"), drawn(over)) << over;
            }
            const float aimed = view()->fieldOfView();
            auto centre = engine::UiDriver::screenPointOf(at("ZoomSlider"));
            ASSERT_TRUE(centre);
            engine::UiDriver::clickAt(*centre + engine::Vec2(80, 0));  // three quarters along
            engine::UiDriver::runUntilIdle(kDt);
            run(1.5f);
            EXPECT_LT(view()->fieldOfView(), aimed - 5) << "the slider did not zoom the scope";
        }
        tap(at("Aim"));
        run(3);  // the view blends back, from the scope's narrowest too
        EXPECT_FALSE(selector()->isZoomed);
        EXPECT_FALSE(shown("GameplayHUD/Scope"));
        EXPECT_FALSE(shown(at("ZoomSlider")));
        EXPECT_TRUE(shown("GameplayHUD/Status/Crosshair"));
        EXPECT_NEAR(view()->fieldOfView(), normal, 1);
    }
}

TEST_F(HudFlow, TheAmmunitionCountFallsAsHeFiresAndRefillsOnReload) {
    playStage();
    run(1);
    auto [clip, reserve] = ammoShown();
    ASSERT_GT(clip, 3);
    ASSERT_GT(reserve, 0);
    ASSERT_TRUE(engine::UiDriver::press(kFire));
    run(0.8f);
    engine::UiDriver::release();
    run(0.3f);
    auto [fired, sameReserve] = ammoShown();
    EXPECT_LT(fired, clip) << "the count did not change as he fired";
    EXPECT_EQ(sameReserve, reserve);
    tap(at("Reload"));
    bool barSeen = false;
    for (int i = 0; i < int(4 / kDt); ++i) {
        frame();
        barSeen = barSeen || shown("GameplayHUD/Status/ReloadFiller");
    }
    EXPECT_TRUE(barSeen) << "no reload bar";
    EXPECT_FALSE(shown("GameplayHUD/Status/ReloadFiller")) << "the bar hides itself";
    auto [refilled, less] = ammoShown();
    EXPECT_EQ(refilled, clip);
    EXPECT_EQ(less, reserve - clip);  // a reload fills a whole clip from the reserve
}

// The auto-fire button: with it on, the gun fires by itself whenever the crosshair is on an
// enemy, no finger on Fire, and holds fire off him; tapped off, it holds fire. The sniper has no
// such button.
TEST_F(HudFlow, AutoFireShootsAnEnemyUnderTheCrosshairUntilItIsTappedOff) {
    engine::Prefs::setInt("GunUnlocked" + std::to_string(kSniper), 1);
    playStage();
    stage()->PlayerHealth = 100000;  // the soldiers' rounds are not what this is about
    run(1);
    takeUp(kSniper);
    EXPECT_FALSE(shown(at("AutoFire"))) << "the sniper shows the auto-fire button";
    takeUp(kPistol);
    engine::GameObject* enemy = stillEnemy();
    ASSERT_NE(enemy, nullptr);
    auto* e = enemy->getComponent<EnemySoldier>();
    e->health = 100000;
    standOff(enemy, 10);
    // Held on him for `seconds`, no finger on Fire: the health he lost.
    auto watch = [&](float seconds) {
        const float before = e->health;
        for (int i = 0; i < int(seconds / kDt); ++i) {
            aimAtBody(enemy);
            frame();
        }
        return before - e->health;
    };
    EXPECT_EQ(watch(1.5f), 0) << "the gun fired with auto-fire off";
    ASSERT_TRUE(shown(at("AutoFire")));
    tap(at("AutoFire"));
    const int clip = ammoShown().first;
    EXPECT_GT(watch(1.5f), 0) << "auto-fire never shot him";
    EXPECT_LT(ammoShown().first, clip);
    // Looking up at the sky, off him, it holds fire.
    run(0.6f);
    const int left = ammoShown().first;
    eye()->gameObject()->getComponent<camerarotate>()->rotationY = 50;
    run(1.5f);
    EXPECT_EQ(ammoShown().first, left) << "auto-fire shot at nothing";
    tap(at("AutoFire"));
    run(0.5f);
    EXPECT_EQ(watch(1.5f), 0) << "auto-fire tapped off still shoots";
}

TEST_F(HudFlow, TheRunButtonRunsAndTheCrouchLowersTheBodyEnemiesHitAndAimAt) {
    playStage();
    auto stick = engine::UiDriver::screenPointOf(at("Joystick"));
    ASSERT_TRUE(stick);
    auto* hit = soldier()->getComponent<engine::BoxCollider>();
    engine::Transform* aim = soldier()->getComponent<WeaponController>()->targetPoint.get();
    ASSERT_TRUE(hit && aim);
    // Heights above his feet: the ground under him changes as he walks.
    auto aimHeight = [&] { return aim->position().y - soldier()->transform()->position().y; };
    const float standingBox = hit->size().y, standingAim = aimHeight();

    struct Case {
        bool run;
        float minSpeed, maxSpeed;
    };
    for (const Case& c : {Case{false, 3, 5}, Case{true, 6.5f, 9}}) {
        SCOPED_TRACE(c.run ? "running" : "walking");
        engine::UiDriver::pressAt(*stick, 2);
        engine::UiDriver::moveTo(*stick + engine::Vec2(0, 100), 2);
        if (c.run) {
            ASSERT_TRUE(engine::UiDriver::press(at("Run"), 3));
        }
        run(0.5f);
        engine::Vec3 from = soldier()->transform()->position();
        run(1);
        engine::Vec3 d = soldier()->transform()->position() - from;
        float speed = std::sqrt(d.x * d.x + d.z * d.z);
        EXPECT_GT(speed, c.minSpeed);
        EXPECT_LT(speed, c.maxSpeed);
        EXPECT_EQ(body()->running, c.run);
        if (c.run) {
            engine::UiDriver::release(3);
        }
        engine::UiDriver::release(2);
        run(0.5f);
    }
    tap(at("Crouch"));
    run(0.5f);
    EXPECT_TRUE(body()->crouching);
    EXPECT_NEAR(hit->size().y, standingBox / 2, 0.05f);
    EXPECT_LT(aimHeight(), standingAim - 0.5f);
    tap(at("Crouch"));
    run(0.5f);
    EXPECT_NEAR(hit->size().y, standingBox, 0.01f);
    EXPECT_NEAR(aimHeight(), standingAim, 0.01f);
}

// A hit shakes the view around where he looks instead of throwing it level.
TEST_F(HudFlow, AHitShakesHisViewAroundWhereHeLooks) {
    playStage();
    run(5.5f);  // past the stage's shake interval
    look({0, 200});
    const engine::Vec3 aimed = gaze();
    ASSERT_GT(aimed.y, 0.15f) << "the look pad did not raise his view";
    soldier()->getComponent<PlayerHealth>()->DamagePlayer(5, false);  // a round hits him
    float widest = 0;
    for (int i = 0; i < 300; ++i) {
        frame();
        float cosine = std::clamp(glm::dot(gaze(), aimed), -1.f, 1.f);
        widest = std::max(widest, std::acos(cosine) * 57.3f);
    }
    EXPECT_GT(widest, 0.05f) << "no shake";
    EXPECT_LT(widest, 3.f) << "the shake took his view away from where he looked";
    EXPECT_GT(glm::dot(gaze(), aimed), 0.9999f);
}

TEST_F(HudFlow, TheSensitivitySetOnThePauseScreenTurnsTheLookAtOnce) {
    playStage();
    run(0.5f);
    float before = yaw();
    look({120, 0});
    const float normalTurn = yaw() - before;
    ASSERT_GT(std::abs(normalTurn), 1);
    tap("GameplayHUD/Status/Pause");
    auto slider = engine::UiDriver::screenPointOf("GameplayHUD/Pause/Sensitivity");
    ASSERT_TRUE(slider);
    engine::UiDriver::clickAt(*slider + engine::Vec2(198, 0));  // the top of the scale
    engine::UiDriver::runUntilIdle(kDt);
    tap("GameplayHUD/Pause/Resume");
    run(0.2f);
    before = yaw();
    look({120, 0});
    EXPECT_NEAR((yaw() - before) / normalTurn, 1.5f, 0.15f);
}

TEST_F(HudFlow, HitsBringTheSplashThenTheBloodAndAKillPopsTheEnemyBadge) {
    playStage();
    run(1);
    auto* health = soldier()->getComponent<PlayerHealth>();
    auto anyShown = [](const char* parent) {
        for (engine::Transform* t : engine::GameObject::find(parent)->transform()->children()) {
            if (t->gameObject()->activeSelf()) return true;
        }
        return false;
    };
    EXPECT_FALSE(anyShown("GameplayHUD/DamageSplash"));
    health->DamagePlayer(15, false);
    run(0.3f);
    EXPECT_TRUE(anyShown("GameplayHUD/DamageSplash"));
    EXPECT_FALSE(anyShown("GameplayHUD/Blood"));
    health->DamagePlayer(60, false);
    run(1);
    EXPECT_TRUE(shown("GameplayHUD/Blood/Blood0") && shown("GameplayHUD/Blood/Blood1"));

    auto seen = targets();
    ASSERT_FALSE(seen.empty());
    EXPECT_FALSE(shown("GameplayHUD/Status/EnemyBadge"));
    // Sighted, so the first rounds go to the head instead of wherever the hip's spread sends them.
    tap("GameplayHUD/Controls/Controller1/Aim");
    run(0.3f);
    ASSERT_TRUE(shootDown(seen.front(), 8));  // aimed at the head
    // The kill is reported as he falls; the head shot's badge pops the enemy badge with it.
    bool popped = false;
    for (int i = 0; i < int(2 / kDt) && !popped; ++i) {
        frame();
        popped = shown("GameplayHUD/Status/EnemyBadge");
    }
    EXPECT_TRUE(popped);
    run(1.5f);
    EXPECT_FALSE(shown("GameplayHUD/Status/EnemyBadge"));
}

// Armour put on reads full on its bar with the store's value for it; a second one put on in
// the same stage after the first is used up gives its full points again.
TEST_F(HudFlow, EachArmourPutOnGivesItsFullPointsAndReadsFull) {
    engine::Prefs::setInt("SelectedArmour", 1);  // chosen in the menu's store
    playStage();
    run(0.5f);
    auto* bar = engine::GameObject::find("GameplayHUD/Status/ArmourFrame/Fill");
    ASSERT_EQ(bar, nullptr) << "the bar shows before the armour is on";
    tap("GameplayHUD/Status/Armour");
    bar = engine::GameObject::find("GameplayHUD/Status/ArmourFrame/Fill");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getComponent<engine::Image>()->fillAmount(), 1);
    EXPECT_FLOAT_EQ(stage()->armourHealth, 140);
    auto* health = soldier()->getComponent<PlayerHealth>();
    health->DamagePlayer(70, false);
    EXPECT_NEAR(bar->getComponent<engine::Image>()->fillAmount(), 0.5f, 1e-3);
    health->DamagePlayer(80, false);
    EXPECT_FALSE(stage()->isArmourSelected);

    // Another armour from the in-stage store: equipped, then the store left.
    gc()->storeManager->SetSelectedArmour(2);
    tap("GameplayHUD/Status/Pause");
    tap("GameplayHUD/Pause/Store");
    tap("GameplayHUD/Store/Back");
    tap("GameplayHUD/Pause/Resume");
    run(0.2f);
    tap("GameplayHUD/Status/Armour");
    bar = engine::GameObject::find("GameplayHUD/Status/ArmourFrame/Fill");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(stage()->armourHealth, 160);
    EXPECT_FLOAT_EQ(bar->getComponent<engine::Image>()->fillAmount(), 1);
    EXPECT_FLOAT_EQ(stage()->PlayerHealth, 100) << "the armour took the hits";
}

// The mounted-gun stage: the gun's camera is the view, and rounds leave along the barrel
// wherever the look pad turned it.
TEST_F(HudFlow, TheMountedGunsCameraIsTheViewAndItsRoundsFollowTheBarrel) {
    gc()->SelectedLevel = 4;
    ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
    for (int i = 0; i < 400 && !shown("GameplayHUD/Briefing"); ++i) frame();
    frame();
    tap("GameplayHUD/Briefing");
    run(0.5f);
    engine::GameObject* gun = soldier();
    ASSERT_NE(gun, nullptr);
    ASSERT_EQ(gun->name(), "MountedGun") << "stage 4 is no longer a mounted-gun stage";
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->gameObject()->name(), "MountedCamera");

    const char* pad = "GameplayHUD/Controls/Controller2/LookArea";
    engine::Transform* swivel = gun->transform()->find("Swivel");
    const engine::Vec3 rest = swivel->forward();
    ASSERT_TRUE(engine::UiDriver::drag(pad, {300, 0}, 20, 4));
    engine::UiDriver::runUntilIdle(kDt);
    run(0.2f);
    const engine::Vec3 barrel = swivel->forward();
    ASSERT_LT(glm::dot(barrel, rest), 0.98f) << "the look pad did not turn the gun";

    ASSERT_TRUE(engine::UiDriver::press("GameplayHUD/Controls/Controller2/Fire"));
    run(0.3f);
    engine::UiDriver::release();
    int rounds = 0, along = 0;
    for (Damage_Tps* d : engine::findObjectsOfType<Damage_Tps>()) {
        // His own rounds (the enemies' fly at him).
        if (!d->gameObject()->activeInHierarchy() || !d->gameObject()->compareTag("PlayerBullet"))
            continue;
        engine::Vec3 from = swivel->position();
        engine::Vec3 to = d->transform()->position() - from;
        if (glm::length(to) < 2) continue;
        ++rounds;
        if (glm::dot(glm::normalize(to), barrel) > 0.97f) ++along;
    }
    ASSERT_GT(rounds, 0);
    EXPECT_EQ(along, rounds) << "rounds left away from the barrel";
}

}  // namespace
