// The soldier's arsenal and the enemy vehicles on the shipped gameplay scene: weapons taken up
// through the HUD's weapon-change button each hurt an enemy in their own way (a ray, a projectile,
// a blade), a stage's vehicle comes, fires at the soldier and falls to his shots, and the mounted
// gun, turned by the look pad, hurts what it is turned on with its rounds and its rockets.
#include "engine/core/Math.h"
#include "engine/graphics/Camera.h"
#include "engine/tween/PathFollower.h"
#include "engine/ui/Text.h"
#include "game/enemies/DestructionVehicle.h"
#include "game/stage/KillTally.h"
#include "game/weapons/Damage_Tps.h"
#include "tests/flow/ArsenalFlowKit.h"

namespace {

constexpr int kPistol = 0, kPulseGun = 11, kKnife = 17;

TEST_F(ArsenalFlow, TheSoldierSwitchesThroughTheHudAndHurtsAnEnemyWithARayAProjectileAndABlade) {
    for (int id : {kPistol, kPulseGun, kKnife})
        engine::Prefs::setInt("GunUnlocked" + std::to_string(id), 1);
    playStage();
    run(1);
    // He stands still, so the soldier can walk up to him with the blade.
    engine::GameObject* enemy = stillEnemy();
    ASSERT_NE(enemy, nullptr);
    auto* e = enemy->getComponent<EnemySoldier>();
    e->health = 2000;  // lives through all three

    struct Case {
        int gun;
        const char* type;
    };
    for (const Case& c :
         {Case{kPistol, "genericShooter"}, Case{kPulseGun, "pulser"}, Case{kKnife, "knife"}}) {
        SCOPED_TRACE(c.type);
        if (c.gun == kKnife) {
            // Within the blade's reach, facing him.
            engine::Vec3 at = enemy->transform()->position();
            engine::Vec3 away =
                engine::math::normalizeSafe(soldier()->transform()->position() - at);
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
    const engine::Vec3 diedAt = copy->transform()->position();
    // Vehicles report at once, as kind 2.
    frame();
    EXPECT_EQ(vehicleKills(), killsBefore + 1);
    EXPECT_EQ(KillTally::count(*stage()->missionLocationProgress->getCurrentLocation(),
                               KillTally::kHelicopter),
              killsBefore + 1);
    // The wreck is thrown: it flies up a good metre and comes down again within its 5 s.
    float highest = diedAt.y;
    for (int i = 0; i < 3 * 60 && copy; ++i) {
        frame();
        highest = std::max(highest, copy->transform()->position().y);
    }
    ASSERT_TRUE(copy);
    EXPECT_GT(highest - diedAt.y, 1.0f) << "the wreck was never thrown";
    EXPECT_LT(copy->transform()->position().y, highest - 0.5f) << "the wreck never fell back";
    run(2.5f);
    EXPECT_FALSE(copy) << "the wreck stays";
}

// Mission 1 stage 4: the mounted gun's stage. Its Rocket button fires the stage's free missiles,
// then the wallet's; a tap the launcher refuses (it reloads for 1.5 s after each) costs nothing.
class MountedFlow : public ArsenalFlow {
protected:
    static engine::Transform* swivel() { return soldier()->transform()->find("Swivel"); }
    // The nearest living wave soldier, held where he stands.
    static EnemySoldier* nearestEnemy() {
        EnemySoldier* best = nullptr;
        float bestD = 1e9f;
        for (EnemySoldier* e : engine::findObjectsOfType<EnemySoldier>()) {
            if (e->isDead || !e->gameObject()->activeInHierarchy()) continue;
            float d = glm::distance(e->transform()->position(), soldier()->transform()->position());
            if (d < bestD) bestD = d, best = e;
        }
        if (best) {
            if (auto* path = best->getComponent<engine::PathFollower>()) path->pause();
        }
        return best;
    }
    // The gun turned on his chest, as the look pad leaves it.
    static void aimGunAt(engine::GameObject* enemy) {
        engine::Vec3 d =
            enemy->transform()->position() + engine::Vec3(0, 1.1f, 0) - swivel()->position();
        swivel()->setRotation(
            engine::math::lookRotation(engine::math::normalizeSafe(d), {0, 1, 0}));
    }
    static std::string missilesShown() {
        engine::GameObject* go = engine::GameObject::find("GameplayHUD/Status/Missiles");
        auto* t = go ? go->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    void tapRocket(engine::GameObject* enemy) {
        aimGunAt(enemy);
        ASSERT_TRUE(engine::UiDriver::click(kRocket));
        engine::UiDriver::runUntilIdle(kDt);
    }
    // Stage 1-4 from its briefing's tap: the player is the gunner.
    void playMountedStage() {
        engine::Prefs::setString("unlockedMissions", "1_4");
        gc()->SelectedMission = 1;
        gc()->SelectedLevel = 4;
        ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
        for (int i = 0; i < 400 && !shown("GameplayHUD/Briefing"); ++i) frame();
        frame();
        ASSERT_TRUE(engine::UiDriver::click("GameplayHUD/Briefing"));
        engine::UiDriver::runUntilIdle(kDt);
        run(1);
        ASSERT_EQ(soldier()->name(), "MountedGun");
    }
    static constexpr const char* kRocket = "GameplayHUD/Controls/Controller2/Rocket";
};

TEST_F(MountedFlow, TheRocketButtonSpendsTheFreeMissilesThenTheWalletsAndARefusedTapCostsNothing) {
    engine::Prefs::setInt("MissilesCount", 1);  // one bought besides the stage's free five
    playMountedStage();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(shown(kRocket));
    EnemySoldier* e = nullptr;
    for (int i = 0; i < 20 * 60 && !(e = nearestEnemy()); ++i) frame();
    ASSERT_NE(e, nullptr) << "no enemy came";
    e->health = 5000;
    stage()->PlayerHealth = 100000;
    StoreManager* wallet = gc()->storeManager.get();
    auto* registry = gc()->refAllController.get();
    ASSERT_EQ(registry->initialMissileCount(), 5);
    EXPECT_EQ(missilesShown(), "6");

    tapRocket(e->gameObject());
    EXPECT_EQ(registry->initialMissileCount(), 4);
    EXPECT_EQ(missilesShown(), "5");
    tapRocket(e->gameObject());  // the launcher reloads: refused, and free
    EXPECT_EQ(registry->initialMissileCount(), 4);
    EXPECT_EQ(wallet->GetMissileCount(), 1);
    EXPECT_EQ(missilesShown(), "5");
    // The free ones spent (a shot waits out the reload and twice the 1 s rate), the next comes
    // out of the wallet, and then none is left: the store is offered and nothing fires.
    for (int n = 4; n > 0; --n) {
        run(2.1f);
        tapRocket(e->gameObject());
        ASSERT_EQ(registry->initialMissileCount(), n - 1);
    }
    EXPECT_EQ(wallet->GetMissileCount(), 1);
    run(2.1f);
    tapRocket(e->gameObject());
    EXPECT_EQ(wallet->GetMissileCount(), 0);
    EXPECT_EQ(missilesShown(), "0");
    run(2.1f);
    tapRocket(e->gameObject());
    EXPECT_TRUE(shown("GameplayHUD/StorePopUp"));
    EXPECT_EQ(wallet->GetMissileCount(), 0);
}

// The gunner as a player works him: the look pad turns the gun onto the nearest soldier, the
// HUD's Fire sends the gun's rounds along the barrel into him, and the HUD's Rocket blows him up.
TEST_F(MountedFlow, TurnedOntoAnEnemyByTheLookPadItsRoundsAndItsRocketHurtHim) {
    playMountedStage();
    if (HasFatalFailure()) return;
    EnemySoldier* e = nullptr;
    for (int i = 0; i < 20 * 60 && !(e = nearestEnemy()); ++i) frame();
    ASSERT_NE(e, nullptr) << "no enemy came";
    engine::Ref<engine::GameObject> enemy(e->gameObject());
    e->health = 5000;  // lives through the rounds and the rocket
    stage()->PlayerHealth = 100000;

    const char* pad = "GameplayHUD/Controls/Controller2/LookArea";
    auto chest = [&] {
        return engine::math::normalizeSafe(enemy->transform()->position() +
                                           engine::Vec3(0, 1.1f, 0) - swivel()->position());
    };
    auto yawOf = [](engine::Vec3 d) { return std::atan2(d.x, d.z) * 57.2958f; };
    auto pitchOf = [](engine::Vec3 d) {
        return std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 57.2958f;
    };
    auto wrap = [](float a) { return std::remainder(a, 360.f); };
    auto drag = [&](engine::Vec2 px) {
        ASSERT_TRUE(engine::UiDriver::drag(pad, px, 10, 4));
        engine::UiDriver::runUntilIdle(kDt);
        frame();
    };
    // How far a swipe turns the gun, each way, as a player learns it.
    engine::Vec3 before = swivel()->forward();
    drag({100, 0});
    const float perPixelX = wrap(yawOf(swivel()->forward()) - yawOf(before)) / 100;
    before = swivel()->forward();
    drag({0, 60});
    const float perPixelY = (pitchOf(swivel()->forward()) - pitchOf(before)) / 60;
    ASSERT_GT(std::abs(perPixelX), 0.01f) << "the look pad does not turn the gun";
    ASSERT_GT(std::abs(perPixelY), 0.01f) << "the look pad does not raise the gun";
    float off = 180;
    for (int i = 0; i < 12 && off > 0.8f; ++i) {
        const engine::Vec3 want = chest(), now = swivel()->forward();
        const float dx = std::clamp(wrap(yawOf(want) - yawOf(now)) / perPixelX, -400.f, 400.f);
        const float dy = std::clamp((pitchOf(want) - pitchOf(now)) / perPixelY, -200.f, 200.f);
        drag({dx, dy});
        off = std::acos(std::clamp(glm::dot(swivel()->forward(), chest()), -1.f, 1.f)) * 57.2958f;
    }
    ASSERT_LT(off, 0.8f) << "the look pad never brought the gun onto him";

    const float full = e->health;
    ASSERT_TRUE(engine::UiDriver::press("GameplayHUD/Controls/Controller2/Fire"));
    int rounds = 0, along = 0;
    for (int i = 0; i < 60; ++i) {
        frame();
        for (Damage_Tps* d : engine::findObjectsOfType<Damage_Tps>()) {
            // His own rounds (the enemies' fly at him), once clear of the muzzle.
            if (!d->gameObject()->activeInHierarchy() ||
                !d->gameObject()->compareTag("PlayerBullet"))
                continue;
            engine::Vec3 to = d->transform()->position() - swivel()->position();
            if (glm::length(to) < 2) continue;
            ++rounds;
            if (glm::dot(glm::normalize(to), swivel()->forward()) > 0.97f) ++along;
        }
    }
    engine::UiDriver::release();
    run(0.5f);
    ASSERT_TRUE(enemy);
    EXPECT_GT(rounds, 0);
    EXPECT_EQ(along, rounds) << "rounds left away from the barrel";
    EXPECT_LT(e->health, full) << "the gun's rounds never hurt him";

    const float shot = e->health;
    ASSERT_TRUE(engine::UiDriver::click(kRocket));
    engine::UiDriver::runUntilIdle(kDt);
    for (int i = 0; i < 3 * 60 && enemy && e->health > shot - 200; ++i) frame();
    ASSERT_TRUE(enemy);
    EXPECT_LE(e->health, shot - 200) << "the rocket missed him";
}

// The gunner sees his gun: the barrel's mouth and the rocket pod's tube are where the rounds
// and rockets leave, and the grips with his hands, the barrel and the pod are on screen below
// the crosshair, none of them under the HUD's Fire or Rocket button.
TEST_F(MountedFlow, TheGunnerSeesHisGunWhereItFiresClearOfTheFireAndRocketButtons) {
    playMountedStage();
    if (HasFatalFailure()) return;
    engine::Transform* model = swivel()->find("Model");
    ASSERT_NE(model, nullptr);
    // A barrel's mouth is the front end of its turned cylinder.
    auto mouth = [&](const char* part) {
        engine::Transform* t = model->find(part);
        return t ? t->position() + t->up() * t->lossyScale().y : engine::Vec3(1e6f);
    };
    EXPECT_LT(glm::distance(mouth("Muzzle"), swivel()->find("Gun")->position()), 0.02f);
    EXPECT_LT(glm::distance(mouth("Tube0"), swivel()->find("Rockets")->position()), 0.02f);

    auto* camera = swivel()->find("MountedCamera")->gameObject()->getComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    engine::GameObject* fire = engine::GameObject::find("GameplayHUD/Controls/Controller2/Fire");
    engine::GameObject* rocket =
        engine::GameObject::find("GameplayHUD/Controls/Controller2/Rocket");
    ASSERT_TRUE(fire && rocket);
    auto under = [](engine::GameObject* g, engine::GameObject* button) {
        for (engine::Transform* t = g ? g->transform() : nullptr; t; t = t->parent()) {
            if (t == button->transform()) return true;
        }
        return false;
    };
    for (const char* part : {"GripL", "GripR", "HandL", "HandR", "Receiver", "Jacket", "Muzzle",
                             "AmmoBox", "Pod", "Tube0"}) {
        SCOPED_TRACE(part);
        engine::Transform* t = model->find(part);
        ASSERT_NE(t, nullptr);
        const engine::Vec3 p = camera->worldToScreenPoint(t->position());
        EXPECT_GT(p.z, 0);
        EXPECT_TRUE(p.x > 0 && p.x < 1280 && p.y > 0) << "off the screen at " << p.x << "," << p.y;
        EXPECT_LT(p.y, 360) << "not below the crosshair";
        engine::GameObject* top = engine::UiDriver::topmostAt({p.x, p.y});
        EXPECT_FALSE(under(top, fire) || under(top, rocket)) << "under a button";
    }
}

}  // namespace
