// Fuses, bursts, detonations and the shared damage sweep of the player's explosives.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/stage/EventManager.h"
#include "game/stage/GameSceneController.h"
#include "game/weapons/ObstacleExplosion.h"
#include "game/weapons/grenade.h"
#include "game/weapons/molotovcocktail.h"
#include "game/weapons/remotebomb.h"
#include "game/weapons/rocket.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// 100 frames a second, so a sweep wait of 0.03 s is about 3 frames and one of 0.15 s about 15.
constexpr float kDt = 0.01f;

// A template holding nothing but a name. Its instances are counted as that name plus "(Clone)", so
// `effect("Blast")` is looked up as "Blast(Clone)".
engine::TemplateRef effect(const std::string& name) {
    auto data = std::make_shared<const engine::Json>(engine::Json{{"name", name}});
    return std::make_shared<const engine::Template>(engine::Template{"Fx/" + name, name, data});
}

// Renames what it finds, both to move `find` on to the next match and to mark it as counted. A
// later call with the same name therefore returns just the objects made since: after a call that
// gave 1, a result of 0 means no new ones, not that the first has gone.
int countNamed(const std::string& name) {
    int n = 0;
    for (GameObject* go = GameObject::find(name); go; go = GameObject::find(name)) {
        go->setName(name + "#seen");
        ++n;
    }
    return n;
}

class ExplosiveTest : public ::testing::Test {
protected:
    // Also called from inside a test to get a new world for another case, so it has to start with
    // the reset.
    void SetUp() override {
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        engine::SceneManager::install();
        engine::AudioSystem::install();
        engine::Physics::install();
        EventManager::install();
        engine::Random::seed(5);
        auto* sc = GameObject::create("GameSceneController")->addComponent<GameSceneController>();
        sc->isGameStarted = true;
    }
    void TearDown() override {
        engine::Engine::reset();
        engine::Prefs::close();
    }
    static void frame() { engine::Engine::get().frame(kDt); }
    // Rounds to whole frames, so 1.95 s is 195 steps even if the division comes out slightly low.
    static void runFor(float s) {
        for (int i = 0; i < int(s / kDt + 0.5f); ++i) frame();
    }

    // An enemy root tagged "Enemy" with a unit body box and `zones` extra hit-zone boxes
    // stacked above it.
    CommonEnemyBehaviour* makeEnemy(Vec3 at, int zones = 0) {
        auto* go = GameObject::create("Enemy");
        go->setTag("Enemy");
        go->transform()->setPosition(at);
        go->addComponent<engine::BoxCollider>();
        // Zone i sits at height 1 + i, so the unit boxes touch without overlapping: the body ends
        // at 0.5 and the first zone covers 0.5 to 1.5. Zones have no tag or enemy component of
        // their own, so damage to them has to reach the root.
        for (int i = 0; i < zones; ++i) {
            auto* zone = GameObject::create("Zone");
            zone->transform()->setParent(go->transform(), false);
            zone->transform()->setLocalPosition(Vec3(0, 1.0f + i, 0));
            zone->addComponent<engine::BoxCollider>();
        }
        auto* enemy = go->addComponent<CommonEnemyBehaviour>();
        // High enough that the enemy survives the sweeps. `lost` measures from the same number, so
        // the two must agree.
        enemy->health = 100000;
        return enemy;
    }
    static float lost(const CommonEnemyBehaviour* e) { return 100000 - e->health; }

    ObstacleExplosion* makeBarrel(Vec3 at) {
        auto* go = GameObject::create("Barrel");
        go->setTag("ExplosiveObstacles");
        go->transform()->setPosition(at);
        go->addComponent<engine::BoxCollider>();
        auto* barrel = go->addComponent<ObstacleExplosion>();
        // Far above the 800 that one blast takes, so the barrel is still there to be read
        // afterwards.
        barrel->health = 10000;
        return barrel;
    }

    // Makes an explosive of type T, which must have an `explosion` template. With `body` set, the
    // rigid body is added first, so it is already there when T arrives, and gravity is off so that
    // it does not fall during the test.
    template <class T>
    T* makeExplosive(Vec3 at = Vec3(0), bool body = false) {
        auto* go = GameObject::create("Explosive");
        go->transform()->setPosition(at);
        if (body) {
            auto* rb = go->addComponent<engine::Rigidbody>();
            rb->setUseGravity(false);
        }
        auto* t = go->addComponent<T>();
        t->explosion = effect("Blast");
        return t;
    }
    // Builds a contact by hand, so a test can call `onCollisionEnter` at a chosen moment without
    // bringing two objects together. Just these three fields are filled in.
    static engine::Collision contactWith(GameObject* other) {
        engine::Collision c;
        c.gameObject = other;
        c.transform = other->transform();
        c.collider = other->getComponent<engine::Collider>();
        return c;
    }
};

TEST_F(ExplosiveTest, GrenadeGoesOffOnItsFuseAndHurtsEachColliderInsideTheSphere) {
    CommonEnemyBehaviour* near = makeEnemy(Vec3(3, 0, 0), 1);  // body and one zone inside
    CommonEnemyBehaviour* far = makeEnemy(Vec3(7, 0, 0));      // nearest face at 6.5
    grenade* g = makeExplosive<grenade>();
    // The reference turns false once the object is removed, which lets the test ask about it after
    // the raw pointer `g` can no longer be used.
    engine::Ref<GameObject> go = g->gameObject();
    // Stops just short of the fuse. The next 0.2 s takes the time to 2.15 s, which covers the
    // blast and the 0.03 s wait between the two colliders.
    runFor(1.95f);
    EXPECT_EQ(lost(near), 0);
    EXPECT_EQ(countNamed("Blast(Clone)"), 0);
    runFor(0.2f);
    EXPECT_EQ(countNamed("Blast(Clone)"), 1);
    // Damage is per collider, not per enemy: body and zone take 200 each.
    EXPECT_EQ(lost(near), 400);
    EXPECT_FLOAT_EQ(near->delayDestroy, 0.25f);
    EXPECT_TRUE(near->canUseForce);
    EXPECT_EQ(lost(far), 0);
    // Removed 0.7 s after the blast.
    EXPECT_TRUE(go);
    // Reaches 2.75 s, just past the removal at about 2.7 s.
    runFor(0.6f);
    EXPECT_FALSE(go);
}

// Each kind runs against the same row of three enemies. The test records when each enemy first
// loses health and compares the gaps with the expected wait.
TEST_F(ExplosiveTest, SweepsWaitBetweenEnemyCollidersByKind) {
    struct Case {
        const char* kind;
        float wait;
        float delay;
    };
    // `wait` is the time in seconds between two enemy colliders, and `delay` is the value the hit
    // leaves in `delayDestroy`.
    const Case cases[] = {{"grenade", 0.03f, 0.25f},
                          {"remotebomb", 0.03f, 0.25f},
                          {"molotovcocktail", 0.15f, 0.2f},
                          {"rocket", 0.15f, 0.06f}};
    for (const Case& c : cases) {
        SetUp();
        std::vector<CommonEnemyBehaviour*> enemies;
        // Placed at 1.5, 2.5 and 3.5, nearest first, since the checks below expect the hits in
        // index order.
        for (int i = 0; i < 3; ++i) enemies.push_back(makeEnemy(Vec3(0, 0, 1.5f + i)));
        std::string kind = c.kind;
        // Each goes off now (the grenade by a zero fuse).
        if (kind == "grenade") {
            makeExplosive<grenade>()->waitTime = 0;
        } else if (kind == "remotebomb") {
            makeExplosive<remotebomb>()->waitdetonate = 0;
        }
        // Lets the grenade or remote bomb made above start. The other two kinds are created after
        // this frame.
        frame();
        if (kind == "remotebomb") {
            engine::findObjectOfType<remotebomb>()->detonate();
        } else if (kind == "molotovcocktail") {
            makeExplosive<molotovcocktail>()->explode();
        } else if (kind == "rocket") {
            auto* r = makeExplosive<rocket>(Vec3(0), true);
            frame();
            r->onCollisionEnter(contactWith(enemies[0]->gameObject()));
        }
        // Find the frame the first enemy was hit, then check the others' spacing.
        float first = -1;
        // -1 marks an enemy not hit yet, which cannot be mistaken for a time.
        std::vector<float> hitAt(3, -1);
        for (int f = 0; f < 200; ++f) {
            for (int i = 0; i < 3; ++i) {
                // Checked before the next frame is stepped, so a hit that has already landed gets
                // the current time. The first time stays, because later passes skip an enemy that
                // has one.
                if (hitAt[i] < 0 && lost(enemies[i]) > 0) hitAt[i] = engine::Time::time();
            }
            if (hitAt[2] >= 0) break;
            frame();
        }
        first = hitAt[0];
        ASSERT_GE(first, 0) << kind;
        ASSERT_GE(hitAt[2], 0) << kind;
        // A wait can end only on a frame, so the gap may be off by one frame. For the rocket the
        // second and third hits are expected at 0.15 s and 0.30 s after the first.
        EXPECT_NEAR(hitAt[1] - first, c.wait, kDt + 1e-4f) << kind;
        EXPECT_NEAR(hitAt[2] - first, 2 * c.wait, kDt + 1e-4f) << kind;
        for (auto* e : enemies) {
            EXPECT_EQ(lost(e), 200) << kind;
            EXPECT_FLOAT_EQ(e->delayDestroy, c.delay) << kind;
        }
    }
}

TEST_F(ExplosiveTest, GrenadeSweepStopsWhenTheGrenadeIsRemoved) {
    // 40 single-collider enemies in a ring at 3 units: 0.03 s each would take 1.2 s.
    std::vector<CommonEnemyBehaviour*> enemies;
    for (int i = 0; i < 40; ++i) {
        float a = 6.2832f * i / 40;
        enemies.push_back(makeEnemy(Vec3(3 * std::cos(a), 0, 3 * std::sin(a))));
    }
    grenade* g = makeExplosive<grenade>();
    g->waitTime = 0;
    runFor(2.0f);
    int hurt = 0;
    for (auto* e : enemies) hurt += lost(e) > 0 ? 1 : 0;
    // Removal comes 0.7 s after the blast, so at 0.03 s a hit about 23 enemies are reached. The
    // wide bounds leave room for waits that stretch to a fourth frame, which would give about 17.
    EXPECT_GT(hurt, 15);
    EXPECT_LT(hurt, 30);
}

TEST_F(ExplosiveTest, BarrelsTakeEightHundredAtOnceAndOnlyEnemyBodiesArePushed) {
    ObstacleExplosion* barrel = makeBarrel(Vec3(1.5f, 0, 0));
    ObstacleExplosion* farBarrel = makeBarrel(Vec3(0, 0, 9));
    CommonEnemyBehaviour* enemy = makeEnemy(Vec3(-2.5f, 0, 0));
    auto* enemyBody = enemy->gameObject()->addComponent<engine::Rigidbody>();
    // Without gravity, any velocity read later comes from the blast.
    enemyBody->setUseGravity(false);
    // As far from the bomb as the enemy is, with a body but no tag, so staying still shows that
    // range alone does not earn a push.
    auto* crate = GameObject::create("Crate");
    crate->transform()->setPosition(Vec3(0, 0, 2.5f));
    crate->addComponent<engine::BoxCollider>();
    auto* crateBody = crate->addComponent<engine::Rigidbody>();
    crateBody->setUseGravity(false);

    remotebomb* bomb = makeExplosive<remotebomb>();
    frame();
    // `explode` is a coroutine, so it has to be started for its steps to run. The zero delay skips
    // the usual wait before the blast.
    bomb->startCoroutine(bomb->explode(0.0f), "explode");
    runFor(0.05f);
    // The barrel nearer than the enemy did not hold the sweep up, and the enemy took its 200.
    EXPECT_FLOAT_EQ(barrel->health, 10000 - 800);
    EXPECT_FLOAT_EQ(farBarrel->health, 10000);
    EXPECT_EQ(lost(enemy), 200);
    // Gives the push time to show as velocity. The enemy stands on the negative x side, so away
    // from the bomb means a negative x.
    runFor(0.1f);
    EXPECT_LT(enemyBody->velocity().x, -0.1f);  // pushed away from the bomb
    EXPECT_NEAR(glm::length(crateBody->velocity()), 0, 1e-4f);
}

// The first call fixes the time of the blast. Counted from it, nothing has happened at 0.75 s and
// the blast is there by 0.85 s. If the second call at 0.3 s restarted the wait, the blast would
// come after 1.05 s instead.
TEST_F(ExplosiveTest, RemoteBombGoesOffAfterItsDelayOnceAndIsRemovedAfterTheSweep) {
    CommonEnemyBehaviour* enemy = makeEnemy(Vec3(0, 0, 2), 2);
    remotebomb* bomb = makeExplosive<remotebomb>();
    engine::Ref<GameObject> go = bomb->gameObject();
    frame();
    go->sendMessage("detonate");
    runFor(0.3f);
    go->sendMessage("detonate");  // a second press while the first waits
    runFor(0.45f);
    EXPECT_EQ(lost(enemy), 0);
    runFor(0.1f);
    EXPECT_EQ(countNamed("Blast(Clone)"), 1);
    runFor(0.2f);
    // Body and two zones, 3 x 200. The bomb has to outlive the two waits between them, because it
    // is removed at the end of its sweep.
    EXPECT_EQ(lost(enemy), 600);
    EXPECT_FALSE(go);
    // Runs well past the time when a second blast from the repeated call would have shown up.
    runFor(1.0f);
    EXPECT_EQ(countNamed("Blast(Clone)"), 0);
    EXPECT_EQ(lost(enemy), 600);
}

TEST_F(ExplosiveTest, FireBottleBurstsOnceLeavingFireAndBrokenBottleTogether) {
    CommonEnemyBehaviour* enemy = makeEnemy(Vec3(0, 0, 4));
    molotovcocktail* bottle = makeExplosive<molotovcocktail>(Vec3(0), true);
    bottle->brokenmodel = effect("Broken");
    engine::Ref<GameObject> go = bottle->gameObject();
    auto* ground = GameObject::create("Ground");
    ground->addComponent<engine::BoxCollider>();
    frame();
    EXPECT_EQ(countNamed("Blast(Clone)"), 0);
    bottle->onCollisionEnter(contactWith(ground));
    EXPECT_TRUE(bottle->isCollided);
    // No frame has run since the contact, so both effects are made inside the call itself.
    EXPECT_EQ(countNamed("Blast(Clone)"), 1);
    EXPECT_EQ(countNamed("Broken(Clone)"), 1);
    frame();
    bottle->onCollisionEnter(contactWith(ground));  // a bounce
    // The first effects were renamed when they were counted, so zero here means the bounce made no
    // more.
    EXPECT_EQ(countNamed("Blast(Clone)"), 0);
    EXPECT_EQ(countNamed("Broken(Clone)"), 0);
    // Still there during its sweep, removed when it ends.
    EXPECT_TRUE(go);
    runFor(0.3f);
    EXPECT_FALSE(go);
    EXPECT_EQ(lost(enemy), 200);
}

TEST_F(ExplosiveTest, RocketFliesOnAfterItsOneExplosionUntilItsLifetimeEnds) {
    CommonEnemyBehaviour* enemy = makeEnemy(Vec3(0, 0, 3));
    rocket* r = makeExplosive<rocket>(Vec3(0), true);
    r->speed = 10;  // slow enough to still be near the enemy
    engine::Ref<GameObject> go = r->gameObject();
    auto* wall = GameObject::create("Wall");
    // Far out of the rocket's reach. The contact with it is passed in by hand, which puts the
    // blast near the enemy.
    wall->transform()->setPosition(Vec3(0, 0, 50));
    wall->addComponent<engine::BoxCollider>();
    runFor(0.5f);
    auto* body = go->getComponent<engine::Rigidbody>();
    EXPECT_GT(body->velocity().z, 1.0f);  // pushed along its own forward every frame
    r->onCollisionEnter(contactWith(wall));
    // A second contact in the same frame must add neither a blast nor another 200 of damage.
    r->onCollisionEnter(contactWith(wall));
    EXPECT_EQ(countNamed("Blast(Clone)"), 1);
    runFor(1.0f);
    EXPECT_EQ(lost(enemy), 200);
    // The contact does not remove the rocket. Its lifetime does, somewhere between 4.9 s and 5.1 s
    // after firing.
    EXPECT_TRUE(go);
    runFor(3.4f);  // 4.9 s since it was fired
    EXPECT_TRUE(go);
    runFor(0.2f);
    EXPECT_FALSE(go);
    EXPECT_EQ(lost(enemy), 200);
}

TEST_F(ExplosiveTest, DamageLowersHitpointsWithoutSettingTheExplosiveOff) {
    grenade* g = makeExplosive<grenade>();
    molotovcocktail* m = makeExplosive<molotovcocktail>(Vec3(10, 0, 0));
    frame();
    g->gameObject()->sendMessage("Damage", 60.0f);
    m->gameObject()->sendMessage("Damage", 60.0f);
    // Hitpoints start at 50 and are not held at zero: 50 - 60 = -10.
    EXPECT_FLOAT_EQ(g->hitpoints, -10);
    EXPECT_FLOAT_EQ(m->hitpoints, -10);
    // Stays well inside the grenade's fuse of about 2 s, so a blast in this time could come only
    // from the damage.
    runFor(0.5f);
    EXPECT_EQ(countNamed("Blast(Clone)"), 0);
}

}  // namespace
