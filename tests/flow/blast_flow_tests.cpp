// What the controllers' heavier shots do on the shipped stages, worked through the HUD: the
// mounted gun's missile turns onto the enemy it was fired near, bursts with its blast and bang,
// and its rounds throw sparks where they strike; the soldier's shots clatter on the enemy's field
// radio until it bursts into parts; the third-person grenade flies from the hand and bursts
// among the enemies.
#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/VxFixedGunnerWeaponController.h"
#include "game/player/Explosion.h"
#include "game/player/MoverMissile.h"
#include "game/weapons/Bullet_FPsTps.h"
#include "game/weapons/Bullet_TpsFps.h"
#include "game/weapons/Damage.h"
#include "game/weapons/DamageGernade.h"
#include "game/weapons/DamageManager.h"
#include "game/weapons/HitParticlePooling.h"
#include "tests/flow/ArsenalFlowKit.h"

namespace {

using Kind = engine::NullAudioBackend::Kind;

class BlastFlow : public ArsenalFlow {
protected:
    void SetUp() override {
        ArsenalFlow::SetUp();
        engine::AudioSystem::setBackend(std::make_unique<engine::NullAudioBackend>());
    }
    static int started(const char* clip) {
        return engine::AudioSystem::nullBackend()->count(Kind::Start, clip);
    }
    static std::vector<engine::GameObject*> named(const std::string& name) {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : engine::findObjectsOfType<engine::Transform>()) {
            if (t->gameObject()->name() == name && t->gameObject()->activeInHierarchy())
                out.push_back(t->gameObject());
        }
        return out;
    }
    // From the load through the briefing (and the intro, when the stage has one) into play.
    void enter(int mission, int level) {
        engine::Prefs::setString("unlockedMissions",
                                 std::to_string(mission) + "_" + std::to_string(level));
        gc()->SelectedMission = mission;
        gc()->SelectedLevel = level;
        ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
        for (int i = 0; i < 600 && !shown("GameplayHUD/Briefing"); ++i) {
            if (shown("GameplayHUD/IntroPanel/Skip")) {
                frame();
                ASSERT_TRUE(engine::UiDriver::click("GameplayHUD/IntroPanel/Skip"));
                engine::UiDriver::runUntilIdle(kDt);
            }
            frame();
        }
        frame();
        ASSERT_TRUE(engine::UiDriver::click("GameplayHUD/Briefing"));
        engine::UiDriver::runUntilIdle(kDt);
        run(1);
    }
    // The nearest living wave soldier, held where he stands.
    static EnemySoldier* nearestEnemy(engine::Vec3 from) {
        EnemySoldier* best = nullptr;
        float bestD = 1e9f;
        for (EnemySoldier* e : engine::findObjectsOfType<EnemySoldier>()) {
            if (e->isDead || !e->gameObject()->activeInHierarchy()) continue;
            const float d = glm::distance(e->transform()->position(), from);
            if (d < bestD) bestD = d, best = e;
        }
        if (best) {
            if (auto* path = best->getComponent<engine::PathFollower>()) path->pause();
        }
        return best;
    }
};

// Mission 1 stage 4 is fought from the mounted gun.
TEST_F(BlastFlow, TheMountedGunsMissileTurnsOntoTheEnemyAndBurstsAndItsRoundsThrowSparks) {
    enter(1, 4);
    ASSERT_EQ(soldier()->name(), "MountedGun");
    engine::Transform* swivel = soldier()->transform()->find("Swivel");
    EnemySoldier* e = nullptr;
    for (int i = 0; i < 20 * 60 && !(e = nearestEnemy(swivel->position())); ++i) frame();
    ASSERT_NE(e, nullptr) << "no enemy came";
    engine::Ref<engine::GameObject> enemy(e->gameObject());
    e->health = 5000;
    stage()->PlayerHealth = 100000;

    // Laid 12 degrees off him: a round would pass him by, the missile finds him.
    const engine::Vec3 chest = enemy->transform()->position() + engine::Vec3(0, 1.1f, 0);
    const engine::Vec3 at = engine::math::normalizeSafe(chest - swivel->position());
    const engine::Vec3 off = glm::angleAxis(glm::radians(12.f), engine::Vec3(0, 1, 0)) * at;
    swivel->setRotation(engine::math::lookRotation(off, {0, 1, 0}));
    const float before = e->health;
    const int bangs = started("Blast");
    ASSERT_TRUE(engine::UiDriver::click("GameplayHUD/Controls/Controller2/Rocket"));
    engine::UiDriver::runUntilIdle(kDt);
    frame();
    std::vector<MoverMissile*> flying;
    for (MoverMissile* m : engine::findObjectsOfType<MoverMissile>()) {
        if (m->gameObject()->activeInHierarchy()) flying.push_back(m);
    }
    ASSERT_EQ(flying.size(), 1u) << "the Rocket button sent no missile";
    engine::Ref<engine::GameObject> missile(flying[0]->gameObject());
    ASSERT_NE(missile->getComponent<Damage>(), nullptr);
    const engine::Vec3 start = missile->transform()->position();
    float travelled = 0;
    for (int i = 0; i < 4 * 60 && missile; ++i) {
        travelled = glm::distance(missile->transform()->position(), start);
        frame();
    }
    EXPECT_FALSE(missile) << "the missile outlived its run";
    EXPECT_GT(travelled, 5.f) << "the missile never flew";
    ASSERT_TRUE(enemy);
    EXPECT_LE(e->health, before - 200) << "the missile never found him";
    EXPECT_GT(started("Blast"), bangs) << "the blast was not heard";
    // The blast shows where it burst and is gone in its 2 s.
    EXPECT_EQ(named("MissileBlast(Clone)").size(), 1u);
    run(2);
    EXPECT_TRUE(named("MissileBlast(Clone)").empty()) << "the blast stays";

    // Fire held on the ground before the gun: a spark spray where each round strikes, playing,
    // gone in half a second.
    swivel->setRotation(engine::math::lookRotation(
        engine::math::normalizeSafe(swivel->forward() * engine::Vec3(1, 0, 1) +
                                    engine::Vec3(0, -0.35f, 0)),
        {0, 1, 0}));
    ASSERT_TRUE(engine::UiDriver::press("GameplayHUD/Controls/Controller2/Fire"));
    int sprays = 0, playing = 0, tracers = 0;
    for (int i = 0; i < 60; ++i) {
        frame();
        for (HitParticlePooling* h : engine::findObjectsOfType<HitParticlePooling>()) {
            ++sprays;
            for (auto& p : h->particles) playing += p && p->isPlaying();
        }
        tracers += int(engine::findObjectsOfType<Bullet_FPsTps>().size());
    }
    engine::UiDriver::release();
    EXPECT_GT(tracers, 0) << "the gun's rounds are no tracers";
    EXPECT_GT(sprays, 0) << "no sparks where the rounds struck";
    EXPECT_GT(playing, 0) << "the sparks never played";
    run(0.6f);
    EXPECT_TRUE(engine::findObjectsOfType<HitParticlePooling>().empty()) << "the sparks stay";

    // Rounds sent up over everything come back to the pool when their 3 s are up.
    swivel->setRotation(engine::math::lookRotation({0, 0.8f, 0.6f}, {0, 1, 0}));
    ASSERT_TRUE(engine::UiDriver::press("GameplayHUD/Controls/Controller2/Fire"));
    run(0.5f);
    engine::UiDriver::release();
    frame();
    EXPECT_FALSE(engine::findObjectsOfType<Bullet_FPsTps>().empty());
    run(2.4f);
    EXPECT_FALSE(engine::findObjectsOfType<Bullet_FPsTps>().empty()) << "back before their time";
    run(0.8f);
    EXPECT_TRUE(engine::findObjectsOfType<Bullet_FPsTps>().empty()) << "rounds never came back";
    EXPECT_EQ(log.count(engine::LogType::Error) + log.count(engine::LogType::Exception), 0);
}

// Mission 2 stage 3: the gun emplacement's heavy gun fires tracers at the soldier, which strike
// where their path meets him, hurt him and go back to their pool.
TEST_F(BlastFlow, TheEmplacementsHeavyTracerStrikesTheSoldierAndGoesBackToItsPool) {
    engine::Prefs::setString("unlockedMissions", "2_3");
    gc()->SelectedMission = 2;
    gc()->SelectedLevel = 3;
    playStage();
    const auto guns = engine::findObjectsOfType<VxFixedGunnerWeaponController>();
    ASSERT_FALSE(guns.empty());
    VxFixedGunnerWeaponController* gun = guns.front();
    // He stands in the open 15 m before it.
    engine::Vec3 at = gun->transform()->position() + gun->transform()->forward() * 15.f;
    at.y = soldier()->transform()->position().y;
    soldier()->transform()->setPosition(at);
    stage()->AlertEnemies();
    stage()->PlayerHealth = 1000;
    const engine::Vec3 chest = at + engine::Vec3(0, 1, 0);
    // The heavy gun's spread is wide: the first of its tracers that meets him.
    // None stops in the air before the muzzle, on the slower rounds its gun sent ahead.
    const engine::Vec3 muzzle = gun->transform()->position() + engine::Vec3(0, 1.25f, 0);
    engine::Ref<engine::GameObject> round;
    float before = 0, nearest = 1e9f;
    for (int i = 0; i < 40 * 60 && !round; ++i) {
        soldier()->transform()->setPosition(at);
        before = stage()->PlayerHealth;
        frame();
        for (Bullet_TpsFps* t : engine::findObjectsOfType<Bullet_TpsFps>()) {
            if (!t->hasHit) continue;
            const engine::Vec3 p = t->transform()->position();
            nearest = std::min(nearest, glm::distance(p, muzzle));
            if (glm::distance(p, chest) < 1.5f)
                round = engine::Ref<engine::GameObject>(t->gameObject());
        }
    }
    ASSERT_TRUE(round) << "no heavy tracer ever met him";
    for (int i = 0; i < 30 && round->activeInHierarchy(); ++i) {
        soldier()->transform()->setPosition(at);
        frame();
    }
    EXPECT_FALSE(round->activeInHierarchy()) << "the tracer never went back to its pool";
    EXPECT_EQ(round->transform()->position(), engine::Vec3(0));
    EXPECT_LT(stage()->PlayerHealth, before) << "its strike never hurt him";
    // More of its shots, each watched to where it stops.
    for (int i = 0; i < 30 * 60; ++i) {
        soldier()->transform()->setPosition(at);
        frame();
        for (Bullet_TpsFps* t : engine::findObjectsOfType<Bullet_TpsFps>()) {
            if (t->hasHit)
                nearest = std::min(nearest, glm::distance(t->transform()->position(), muzzle));
        }
    }
    EXPECT_GT(nearest, 4.f) << "a tracer stopped in the air by the muzzle";
    EXPECT_EQ(log.count(engine::LogType::Error) + log.count(engine::LogType::Exception), 0);
}

// Mission 1 stage 2, on foot: the radio in the first location.
TEST_F(BlastFlow, TheSoldiersShotsClatterOnTheFieldRadioUntilItBurstsIntoParts) {
    playStage();
    auto radios = engine::findObjectsOfType<DamageManager>();
    ASSERT_FALSE(radios.empty()) << "no field radio in the location";
    DamageManager* radio = radios.front();
    engine::Ref<engine::GameObject> target(radio->gameObject());
    const engine::Vec3 at = target->transform()->position();
    // He walks to 6 m off it, where nothing stands between, and looks at it.
    auto aim = [&] {
        const engine::Vec3 d = at - eye()->position();
        soldier()->transform()->setLocalEulerAngles(
            {0, std::atan2(d.x, d.z) * 180 / 3.14159265f, 0});
        eye()->gameObject()->getComponent<camerarotate>()->rotationY =
            std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 180 / 3.14159265f;
    };
    bool clear = false;
    for (int k = 0; k < 8 && !clear; ++k) {
        const float a = float(k) * 0.785f;
        soldier()->transform()->setPosition(
            {at.x + 6 * std::sin(a), soldier()->transform()->position().y, at.z + 6 * std::cos(a)});
        aim();
        run(0.3f);
        engine::RaycastHit hit;
        const engine::Vec3 from = eye()->position();
        clear = engine::Physics::raycast(from, at - from, hit, 20, ~(1 << 8 | 1 << 12)) &&
                hit.gameObject == target.get();
    }
    ASSERT_TRUE(clear) << "no open side to shoot it from";
    run(0.7f);
    const float hp = radio->HP;
    const int clatters = started("Splinter1") + started("Splinter2");
    ASSERT_TRUE(engine::UiDriver::press(kFire));
    for (int i = 0; i < 10 * 60 && target; ++i) {
        aim();
        frame();
        stage()->PlayerHealth = 100;
    }
    engine::UiDriver::release();
    EXPECT_FALSE(target) << "the radio stands, " << (target ? radio->HP : 0) << " of " << hp;
    EXPECT_GE(started("Splinter1") + started("Splinter2") - clatters, 2) << "no clatter per hit";
    frame();
    EXPECT_EQ(named("RadioWreck(Clone)").size(), 1u);
    std::vector<engine::Ref<engine::GameObject>> parts;
    for (engine::GameObject* p : named("RadioPart(Clone)")) parts.emplace_back(p);
    ASSERT_EQ(parts.size(), 6u);
    run(0.5f);
    float furthest = 0;
    for (auto& p : parts) {
        if (p) furthest = std::max(furthest, glm::distance(p->transform()->position(), at));
    }
    EXPECT_GT(furthest, 0.5f) << "the parts were never thrown";
    run(3);
    EXPECT_TRUE(std::none_of(parts.begin(), parts.end(), [](auto& p) { return bool(p); }))
        << "the parts stay";
    EXPECT_EQ(log.count(engine::LogType::Error) + log.count(engine::LogType::Exception), 0);
}

// Mission 4 stage 1 is fought from cover by the third-person controller.
TEST_F(BlastFlow, TheThirdPersonGrenadeFliesFromTheHandAndBurstsAmongTheEnemies) {
    enter(4, 1);
    ASSERT_EQ(soldier()->name(), "ThirdPersonController");
    stage()->PlayerHealth = 100000;
    engine::Transform* body = soldier()->transform()->find("ThirdPersonBody");
    ASSERT_NE(body, nullptr);
    // Turned on the nearest soldier; he is held where the throw will come down.
    EnemySoldier* e = nullptr;
    for (int i = 0; i < 20 * 60 && !(e = nearestEnemy(soldier()->transform()->position())); ++i)
        frame();
    ASSERT_NE(e, nullptr) << "no enemy came";
    engine::Ref<engine::GameObject> enemy(e->gameObject());
    engine::Vec3 d = enemy->transform()->position() - soldier()->transform()->position();
    soldier()->transform()->setEulerAngles({0, std::atan2(d.x, d.z) * 180 / 3.14159265f, 0});
    frame();
    const engine::Vec3 hand = body->find("Hand")->position();
    e->health = 5000;
    const float before = e->health;

    ASSERT_TRUE(engine::UiDriver::click("GameplayHUD/Controls/Controller0/Grenade"));
    engine::UiDriver::runUntilIdle(kDt);
    engine::Ref<engine::GameObject> grenade;
    for (int i = 0; i < 60 && !grenade; ++i) {
        frame();
        auto thrown = engine::findObjectsOfType<DamageGernade>();
        if (!thrown.empty())
            grenade = engine::Ref<engine::GameObject>(thrown.front()->gameObject());
    }
    ASSERT_TRUE(grenade) << "the Grenade button threw nothing";
    const int bangs = started("Blast");
    engine::Vec3 last = grenade->transform()->position();
    for (int i = 0; i < 9 * 60 && grenade; ++i) {
        last = grenade->transform()->position();
        frame();
    }
    EXPECT_FALSE(grenade) << "the grenade never burst";
    const float flown =
        glm::distance(engine::Vec3(last.x, 0, last.z), engine::Vec3(hand.x, 0, hand.z));
    EXPECT_GT(flown, 8.f) << "it fell by the thrower";
    EXPECT_GT(started("Blast"), bangs) << "the burst was not heard";
    ASSERT_TRUE(enemy);
    EXPECT_LT(glm::distance(enemy->transform()->position(), last), 6.f) << "it fell short of him";
    EXPECT_LE(e->health, before - 200) << "the burst spared the enemy beside it";
    EXPECT_EQ(log.count(engine::LogType::Error) + log.count(engine::LogType::Exception), 0);
}

}  // namespace
