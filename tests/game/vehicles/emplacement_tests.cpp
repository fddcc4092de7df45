/*
 * Drives the fixed enemy gun, the grenade, the alert zone and the enemy group switch through
 * engine frames and checks what reaches the player and the stage. The gun tests read firing from
 * the shot times that runWatching notes whenever a launcher's ammo drops; runFor advances time
 * without noting shots. Stage flags such as isGameStarted, isGameOver and canAlert steer the
 * objects, and the alert tests also listen to the static alert event. The stage is made before the
 * gun, grenade or zone under test. The group switch uses no fixture and resets the engine itself.
 */
#include <set>

#include "VehicleTestSupport.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/AlertScript.h"
#include "game/enemies/EnemiesController.h"
#include "game/enemies/GernadeAI.h"
#include "game/enemies/VxFixedGunnerWeaponController.h"
#include "game/player/PlayerHealth.h"

using namespace vehicletest;

namespace {

// Launcher 0 and launcher 1 in the shot counts are Gun0 and Gun1 of the first emplacement a test
// makes; a second one would append its launchers as 2 and 3.
class EmplacementTest : public VehicleTest {
protected:
    // An emplacement with two launchers, its numbers set as a scene object's are.
    VxFixedGunnerWeaponController* makeEmplacement(float delayTime, float attackTime) {
        auto* go = engine::GameObject::create("Emplacement");
        go->setTag("Enemy");
        // Kept inactive until its numbers, launchers and wreck are set, so that it is first
        // enabled with the final timers and not with its defaults.
        go->setActive(false);
        auto* gun = go->addComponent<VxFixedGunnerWeaponController>();
        gun->health = 100;
        gun->damage = 4.5f;
        gun->delayTime = delayTime;
        gun->attackTime = attackTime;
        gun->WeaponLists.push_back(makeLauncher(go, "Gun0"));
        gun->WeaponLists.push_back(makeLauncher(go, "Gun1"));
        auto* wreck = engine::GameObject::create("Destroyed");
        wreck->setActive(false);
        gun->particles.push_back(wreck);
        go->setActive(true);
        return gun;
    }
    // Times (to the hundredth) at which any launcher fired.
    std::set<int> shotTimes() const {
        // Rounding to whole hundredths lets float times be compared exactly, and the set merges
        // shots of both launchers in one frame: 5.0004 s and 4.9998 s both become 500.
        std::set<int> at;
        for (const auto& list : shots) {
            for (float t : list) at.insert(static_cast<int>(std::lround(t * 100)));
        }
        return at;
    }
};

// Its timers run from its first frame, but it shoots only while play runs: placed with its
// stage it would otherwise open fire during the loading and the briefing.
TEST_F(EmplacementTest, HoldsFireUntilPlayStarts) {
    GameSceneController* sc = makeStage(false);
    makePlayer({0, 0, 30});
    makeEmplacement(0, 1);
    // With no delay the first shot would be due at 3 s, so 8 silent seconds show that the stage's
    // flag holds the gun back, not its timer.
    runWatching(8);
    EXPECT_EQ(shotCount(0) + shotCount(1), 0);
    sc->isGameStarted = true;
    // The timers kept running while it was silent, so with a beat each second 1.5 s is enough for
    // a shot.
    runWatching(1.5f);
    EXPECT_GT(shotCount(0) + shotCount(1), 0);
}

TEST_F(EmplacementTest, FiresOnItsTimersFromThreeSecondsPlusTheDelay) {
    makeStage();  // the timers do not wait for the alert
    makePlayer({0, 0, 30});
    VxFixedGunnerWeaponController* gun = makeEmplacement(2, 1.5f);
    frame();  // first enabled
    const float t0 = now();
    runWatching(14.0f);
    std::set<int> expected;
    // The first beat is 3 s plus the delay of 2 s, then one follows every 1.5 s: 5, 6.5, 8 and so
    // on up to 14.
    for (float t : {5.f, 6.5f, 8.f, 9.5f, 11.f, 12.5f, 14.f})
        expected.insert(std::lround((t0 + t) * 100));
    std::set<int> got = shotTimes();
    // Besides the machine-gun beat, only the heavy gun's own beat: at 8 s, then 7 or 8 s on.
    std::set<int> extra;
    for (int t : got) {
        if (!expected.count(t)) extra.insert(t);
    }
    for (int t : expected) EXPECT_TRUE(got.count(t)) << t;
    // The streamed value is evaluated only when the check fails, and then the set has a first
    // element to read.
    EXPECT_TRUE(extra.empty()) << *extra.begin();
    // At 8 s the heavy gun's beat falls together with a machine-gun beat, so it adds no extra time
    // and is looked for on launcher 1.
    EXPECT_EQ(shotsBetween(1, t0 + 7.99f, t0 + 8.02f) >= 1, true);
    runWatching(3.0f);
    // The next machine-gun beats are at 15.5 s and 17 s, outside both windows, so a shot near 15 s
    // or 16 s can only be the heavy gun's.
    const int late =
        shotsBetween(1, t0 + 14.98f, t0 + 15.02f) + shotsBetween(1, t0 + 15.98f, t0 + 16.02f);
    EXPECT_GE(late, 1);
    EXPECT_FLOAT_EQ(lastShotDamage(), gun->damage);
}

// The gun copies the stage's end into its own gameOver flag, and that flag stays set: neither
// clearing the stage's flag nor the retry event may start it firing again.
TEST_F(EmplacementTest, StageEndStopsItForGoodEvenAfterARetry) {
    GameSceneController* sc = makeStage();
    makePlayer({0, 0, 30});
    VxFixedGunnerWeaponController* gun = makeEmplacement(0, 1);
    runWatching(5);
    EXPECT_GT(shotCount(0) + shotCount(1), 0);
    sc->isGameOver = true;
    runWatching(0.05f);
    EXPECT_TRUE(gun->gameOver);
    sc->isGameOver = false;
    EventManager::GameRetried();
    // Shots from before the end are dropped, so the count covers only the 10 s after the retry.
    clearShots();
    runWatching(10);
    EXPECT_EQ(shotCount(0) + shotCount(1), 0);
}

TEST_F(EmplacementTest, DestroyedReportsASpecialTargetOnceAndFiresNoMore) {
    makeStage(false);
    makePlayer({0, 0, 30});
    VxFixedGunnerWeaponController* gun = makeEmplacement(0, 1);
    runWatching(4);
    // The capture has to exist before the hits. The stage is not in play, so the reported kill
    // shows up as this log line.
    engine::test::LogCapture log;
    gun->ApplyDamage(150, "body", 0.3f, true);
    // The first 150 already takes the health of 100 below zero; the second hits a destroyed gun
    // and must not be reported again.
    gun->ApplyDamage(150, "body", 0.3f, true);
    EXPECT_EQ(log.count("type 5 counted outside play"), 1);
    EXPECT_TRUE(gun->particles[0]->activeSelf());
    clearShots();
    runWatching(10);
    EXPECT_EQ(shotCount(0) + shotCount(1), 0);
    EXPECT_TRUE(gun->gameObject()->activeSelf());  // the emplacement stays
}

TEST_F(EmplacementTest, DestroyedBeforeItsFirstAttackNeverFires) {
    makeStage();
    makePlayer({0, 0, 30});
    VxFixedGunnerWeaponController* gun = makeEmplacement(0, 1);
    // One second is before the first beat at 3 s, so the gun is destroyed with its timers still
    // pending; the next 15 s would hold many beats if they went on.
    runWatching(1);
    gun->ApplyDamage(500, "body", 0.3f, true);
    runWatching(15);
    EXPECT_EQ(shotCount(0) + shotCount(1), 0);
}

TEST_F(EmplacementTest, TurnsOnlyItsYawTowardThePlayerWhileInPlay) {
    GameSceneController* sc = makeStage(false);
    makePlayer({20, 5, 0});
    // A delay and an interval of 100 s keep the gun from firing, so only its turning is observed.
    VxFixedGunnerWeaponController* gun = makeEmplacement(100, 100);
    runFor(2);
    EXPECT_NEAR(gun->transform()->forward().z, 1, 1e-4f);
    sc->isGameStarted = sc->canAlert = true;
    runFor(2);
    // The player stands 20 to the side and 5 up. Aiming straight at him would give a forward y of
    // about 0.24; it must stay 0, with the launchers unturned relative to the gun.
    engine::Vec3 f = gun->transform()->forward();
    EXPECT_NEAR(f.x, 1, 0.01f);
    EXPECT_NEAR(f.y, 0, 1e-4f);
    engine::Vec3 g = gun->WeaponLists[0]->transform()->localEulerAngles();
    EXPECT_NEAR(g.x, 0, 1e-3f);
    EXPECT_NEAR(g.y, 0, 1e-3f);
}

// With an empty launcher list both the timers and the direct calls must pass without effect;
// asking for weapon 3 must not leave CurrentWeapon at 3.
TEST_F(EmplacementTest, NoLaunchersFireNothing) {
    makeStage();
    auto* gun = engine::GameObject::create("Empty")->addComponent<VxFixedGunnerWeaponController>();
    gun->attackTime = 0.5f;
    runFor(10);
    gun->machineFire();
    gun->tankRocket();
    gun->LaunchWeapon(3);
    EXPECT_EQ(gun->CurrentWeapon, 1);
}

class GrenadeTest : public VehicleTest {
protected:
    // The grenade is put in place before it gets its target, so the throw starts from the given
    // point.
    GernadeAI* throwAt(engine::Vec3 from, engine::Vec3 target) {
        auto* go = engine::GameObject::create("Grenade");
        go->transform()->setPosition(from);
        auto* g = go->addComponent<GernadeAI>();
        g->setTarget(target);
        return g;
    }
    static void addBody(engine::GameObject* player, engine::Vec3 offset) {
        auto* s = player->addComponent<engine::SphereCollider>();
        s->setCenter(offset);
    }
};

TEST_F(GrenadeTest, GlidesJustShortOfThePlayerAndExplodesAfterItsFuse) {
    GameSceneController* sc = makeStage();
    makePlayer({0, 0, 10})->addComponent<PlayerHealth>();
    GernadeAI* g = throwAt({0, 0, 0}, {0, 0, 10});
    // A target 10 ahead is stored as 9, one unit short of the player.
    EXPECT_EQ(g->target, engine::Vec3(0, 0, 9));
    g->damage = 12;
    // The grenade destroys itself, so it is followed through a Ref, which reads false once the
    // object is gone; the raw pointer could not be tested for that.
    engine::Ref<engine::GameObject> ref = g->gameObject();
    // The default fuse is 3 s: at 2.98 s the grenade is still gliding and harmless, at 3.02 s it
    // is gone and the health is 100 - 12 = 88.
    runFor(2.98f);
    ASSERT_TRUE(ref);
    EXPECT_GT(ref->transform()->position().z, 3);
    EXPECT_LT(ref->transform()->position().z, 9);
    EXPECT_FLOAT_EQ(sc->PlayerHealth, 100);
    runFor(0.04f);
    EXPECT_FALSE(ref);
    EXPECT_FLOAT_EQ(sc->PlayerHealth, 88);
}

TEST_F(GrenadeTest, HurtsOnlyTheCurrentPlayerWithinItsBlast) {
    GameSceneController* sc = makeStage();
    engine::GameObject* player = makePlayer({0, 0, 4});
    player->addComponent<PlayerHealth>();
    // This second object tagged Player is closer to the blast than the real one. Were it hit too,
    // the shared stage health would fall to 80 and not 90.
    auto* other = engine::GameObject::create("OtherController");
    other->setTag("Player");
    other->addComponent<engine::BoxCollider>();
    other->addComponent<PlayerHealth>();  // would take the same stage damage if hit
    GernadeAI* g = throwAt({0, 0, 0}, {0, 0, 0});
    g->damage = 10;
    g->lifeTime = 0.5f;
    runFor(0.6f);
    EXPECT_FLOAT_EQ(sc->PlayerHealth, 90);
    // Out of range.
    g = throwAt({0, 0, -10}, {0, 0, -10});
    // From z -10 the player at z 4 is 14 away, so the health must stay at 90.
    g->damage = 10;
    g->lifeTime = 0.5f;
    runFor(0.6f);
    EXPECT_FLOAT_EQ(sc->PlayerHealth, 90);
}

TEST_F(GrenadeTest, ExplosionEffectIsRemovedAfterTwoSeconds) {
    makeStage();
    GernadeAI* g = throwAt({0, 0, 0}, {0, 0, 0});
    // The shot template serves as the effect because its Damage_Tps component makes the live
    // copies countable.
    g->effect = engine::Resources::loadTemplate("EnemyShot");
    g->lifeTime = 0.2f;
    runFor(0.25f);
    ASSERT_EQ(engine::findObjectsOfType<Damage_Tps>().size(), 1u);
    // The blast comes at about 0.2 s, so the effect is due to go at about 2.2 s; the checks fall
    // at 2.15 s and 2.35 s.
    runFor(1.9f);
    EXPECT_EQ(engine::findObjectsOfType<Damage_Tps>().size(), 1u);
    runFor(0.2f);
    EXPECT_EQ(engine::findObjectsOfType<Damage_Tps>().size(), 0u);
}

// Counts the stage's alert events, as an alerted soldier would hear them.
class AlertListener : public engine::Behaviour {
public:
    int heard = 0;
    static void bind(engine::ClassInfo<AlertListener>&) {}
    void onEnable() override {
        EventManager::bulletFiredAlert.subscribe(this, &AlertListener::onAlert);
    }
    // The event is static and outlives the scene, so the listener must take itself off or it would
    // be called after its destruction.
    void onDisable() override {
        EventManager::bulletFiredAlert.unsubscribe(this, &AlertListener::onAlert);
    }
    void onAlert() { ++heard; }
};

class AlertZoneTest : public VehicleTest {
protected:
    // The base set-up comes first because it prepares the world the listener is created in. The
    // listener then exists before a test makes its stage or zone.
    void SetUp() override {
        VehicleTest::SetUp();
        listener = engine::GameObject::create("Listener")->addComponent<AlertListener>();
    }
    int alerts() const { return listener->heard; }
    // The box is 4 wide, reaching 2 to each side of the origin: a player at z 10 is outside it and
    // one at the origin inside.
    AlertScript* makeZone() {
        auto* go = engine::GameObject::create("Zone");
        auto* box = go->addComponent<engine::BoxCollider>();
        box->setIsTrigger(true);
        box->setSize({4, 4, 4});
        return go->addComponent<AlertScript>();
    }
    AlertListener* listener = nullptr;
};

TEST_F(AlertZoneTest, ThePlayerWalkingInAlertsTheStageOnce) {
    GameSceneController* sc = makeStage(false);
    sc->isGameStarted = true;
    AlertScript* zone = makeZone();
    engine::GameObject* player = makePlayer({0, 0, 10});
    auto* stranger = engine::GameObject::create("Crate")->addComponent<engine::BoxCollider>();
    frame();
    // The callback is called directly with a collider that is not the player's; neither the event
    // nor the flag may follow.
    zone->onTriggerEnter(stranger);
    EXPECT_EQ(alerts(), 0);
    EXPECT_FALSE(sc->canAlert);
    // Through the physics: the player's kinematic body walks in.
    auto* rb = player->addComponent<engine::Rigidbody>();
    rb->setIsKinematic(true);
    // One frame with the body still outside lets the later move count as an entry.
    frame();
    player->transform()->setPosition({0, 0, 0});
    runFor(0.1f);
    EXPECT_EQ(alerts(), 1);
    EXPECT_TRUE(sc->canAlert);
    // A second entry finds the stage already alerted and must not raise the event again.
    zone->onTriggerEnter(player->getComponent<engine::BoxCollider>());
    EXPECT_EQ(alerts(), 1);
}

// When the stage is already alerted, entering the zone raises no event and the flag simply stays
// set.
TEST_F(AlertZoneTest, AnEarlierShotAlreadyAlerted) {
    GameSceneController* sc = makeStage();
    AlertScript* zone = makeZone();
    engine::GameObject* player = makePlayer({0, 0, 0});
    frame();
    zone->onTriggerEnter(player->getComponent<engine::BoxCollider>());
    EXPECT_EQ(alerts(), 0);
    EXPECT_TRUE(sc->canAlert);
}

TEST_F(AlertZoneTest, RemovingTheZoneSetsTheFlagWithoutTheEvent) {
    GameSceneController* sc = makeStage(false);
    AlertScript* zone = makeZone();
    frame();
    // Destruction is deferred, so the zone's own clean-up, which sets the flag, needs the
    // following frame.
    engine::destroy(zone->gameObject());
    frame();
    EXPECT_TRUE(sc->canAlert);
    EXPECT_EQ(alerts(), 0);
}

TEST_F(AlertZoneTest, RemovedAfterTheStageIsGone) {
    GameSceneController* sc = makeStage(false);
    AlertScript* zone = makeZone();
    frame();
    // The stage goes at once and the zone only during the next frame, so the zone's clean-up runs
    // with no stage to flag and must cope with that. The stage pointer is not to be used from here
    // on.
    engine::destroyImmediate(sc->gameObject());
    engine::destroy(zone->gameObject());
    frame();
    EXPECT_EQ(alerts(), 0);
}

TEST(EnemiesControllerTest, SwitchesOnItsGroup) {
    struct Case {
        int value;
        int listed;
        int expectedOn;
    };
    // Value 0 switches on up to five enemies, value 1 up to two, and other values none. A shorter
    // list caps the number: value 0 with three listed gives 3.
    const Case cases[] = {{0, 6, 5}, {1, 6, 2}, {2, 6, 0}, {-1, 6, 0},
                          {0, 3, 3}, {1, 1, 1}, {0, 0, 0}};
    for (const Case& c : cases) {
        engine::Engine::reset();
        auto* go = engine::GameObject::create("Group");
        // The group stays inactive until its value and list are filled, as it acts on them once it
        // is enabled and a frame runs.
        go->setActive(false);
        auto* group = go->addComponent<EnemiesController>();
        group->value = c.value;
        std::vector<engine::GameObject*> enemies;
        for (int i = 0; i < c.listed; ++i) {
            auto* e = engine::GameObject::create("Enemy" + std::to_string(i));
            e->setActive(false);
            enemies.push_back(e);
            group->enemies.push_back(e);
        }
        go->setActive(true);
        engine::Engine::get().frame(0.01f);
        int on = 0;
        for (int i = 0; i < c.listed; ++i) {
            on += enemies[i]->activeSelf();
            if (enemies[i]->activeSelf()) {
                // The ones switched on must be the first in the list, not just the right number of
                // them.
                EXPECT_LT(i, c.expectedOn);
            }
        }
        EXPECT_EQ(on, c.expectedOn) << "value " << c.value << ", " << c.listed << " listed";
    }
    // No fixture cleans up after this test, so the last case's objects are removed here.
    engine::Engine::reset();
}

}  // namespace
