/*
 * Runs whole soldiers through frames of simulated time and checks when they walk, stop, fire, hide
 * and die. A test makes a stage, a player and usually a bullet pool, then a soldier set up from a
 * wave record, and steps the clock or raises stage events. Shots are observed through a recorder
 * that notes the time whenever a bullet is enabled, which works for pooled and copied bullets
 * alike. Other results are read from the soldier's state, the path follower and the animator.
 * Tests that loop over cases reset the engine themselves and must then make the world again.
 */
#include "EnemyTestSupport.h"

#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/tween/PathFollower.h"
#include "game/data/EnemyMeta.h"
#include "game/enemies/EnemyAnimationController.h"
#include "game/enemies/EnemySoldier.h"
#include "game/enemies/PartDetector.h"
#include "game/stage/ObjectPool.h"
#include "game/weapons/Damage_Tps.h"
#include "game/weapons/WeaponTypes.h"

using namespace enemytest;
using Kind = EnemyModel::Behaviour;
using State = EnemyModel::State;

// Notes every time a bullet is shown.
class BulletRecorder : public engine::Behaviour {
public:
    // Shared by all bullets and kept between tests, so it has to be cleared before each use. A
    // pooled bullet that is shown again adds another entry.
    static inline std::vector<float> shown;
    static void bind(engine::ClassInfo<BulletRecorder>&) {}
    void onEnable() override { shown.push_back(engine::Time::time()); }
};

// Stands in for the grenade's own behaviour: keeps what the thrower hands it.
class GernadeAI : public engine::Behaviour {
public:
    float damage = 0;
    engine::Vec3 target{0};
    // Tells a target that was handed over from the starting value, which is also a legal position.
    bool targeted = false;
    static void bind(engine::ClassInfo<GernadeAI>& c) {
        // The damage and the target arrive through these names, so they must stay as the thrower
        // spells them.
        c.field("damage", &GernadeAI::damage).method("setTarget", &GernadeAI::setTarget);
    }
    void setTarget(engine::Vec3 t) {
        target = t;
        targeted = true;
    }
};

namespace {

// Defaults describe a plain idle soldier; designated initialisers let a test state only the values
// it depends on.
struct Spec {
    std::string modelId = "1_1_1";
    float damage = 7, fireRate = 5, attackTime = 6, delayTime = 8, speed = 4;
    int health = 100, bulletBurst = 3;
};

class SoldierTest : public EnemyTest {
protected:
    void SetUp() override {
        // The base goes first, since it resets the engine and registers the common types; the
        // bullet and grenade classes are added on top.
        EnemyTest::SetUp();
        registerProjectileTypes();
        engine::registerClass<BulletRecorder>();
        engine::registerClass<GernadeAI>();
        BulletRecorder::shown.clear();
    }

    void makePool() {
        auto* pool = engine::GameObject::create("Pool")->addComponent<ObjectPool>();
        ObjectPool::ObjectPoolEntry entry;
        entry.Prefab = engine::Resources::loadTemplate("Enemy_bullet_Pool");
        // No bullets are stocked in advance. The single-projectile test depends on this when it
        // expects the pool's first list to be empty.
        entry.Count = 0;
        pool->Entries.push_back(entry);
    }

    // A soldier at the origin on a path of five points one unit apart along +Z, its stops at 2
    // and 4, set up from a wave record like the organiser does.
    EnemySoldier* makeSoldier(const Spec& s, int pathIndex = -1) {
        auto* go = engine::GameObject::create("Soldier");
        go->setTag("Enemy");
        // Kept inactive until the collider, path, animator and muzzle are in place, so that
        // components which look for each other on waking find a complete soldier.
        go->setActive(false);
        auto* box = go->addComponent<engine::BoxCollider>();
        box->setSize({1, 2, 1});
        box->setCenter({0, 1, 0});
        auto* path = go->addComponent<engine::PathFollower>();
        path->setPoints({{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}});
        animator = addAnimator(go);
        go->addComponent<EnemyAnimationController>();
        auto* soldier = go->addComponent<EnemySoldier>();
        auto* muzzle = engine::GameObject::create("FireOrigin");
        muzzle->transform()->setParent(go->transform());
        // The collider's front face is at z 0.5, so the muzzle at 0.9 lies outside the soldier's
        // own box and a line from it towards the player does not begin inside him.
        muzzle->transform()->setLocalPosition({0, 1.5f, 0.9f});
        soldier->fireOrigin = muzzle->transform();
        go->setActive(true);
        EnemyMeta meta;
        meta.modelId = s.modelId;
        meta.damage = s.damage;
        meta.fireRate = s.fireRate;
        meta.attackTime = s.attackTime;
        meta.delayTime = s.delayTime;
        meta.speed = s.speed;
        meta.health = s.health;
        meta.bulletBurst = s.bulletBurst;
        // Called after activation, so the record is applied to components that are already awake.
        soldier->setInitials(meta, pathIndex);
        return soldier;
    }

    static engine::PathFollower* path(EnemySoldier* s) { return s->enemyMovement.get(); }
    static void alert(GameSceneController* sc) {
        // The flag goes up before the event, because listeners run during the event and would
        // otherwise still see a stage that is not alerted.
        sc->canAlert = true;
        EventManager::BulletFired();
    }

    // Belongs to the newest soldier; making another one replaces it.
    engine::Animator* animator = nullptr;
};

// The id "2_3_6" is split as for other models, giving behaviour 6, moving. The path index also
// decides the first alert: 3 marks the soldier as already alerted, while -1 leaves that open.
TEST_F(SoldierTest, SetUpFromTheWaveRecord) {
    makeStage();
    EnemySoldier* s = makeSoldier({.modelId = "2_3_6", .damage = 4, .speed = 6}, 3);
    EXPECT_EQ(s->enemyId, 2);
    EXPECT_EQ(s->typeId, 3);
    EXPECT_EQ(s->enemyBehaviour, Kind::moving);
    EXPECT_FLOAT_EQ(s->health, 100);
    EXPECT_FLOAT_EQ(path(s)->speed(), 6);
    EXPECT_TRUE(s->onceAlerted);  // any index but -1
    EXPECT_EQ(s->pathIndex, 3);
    EnemySoldier* first = makeSoldier({}, -1);
    EXPECT_FALSE(first->onceAlerted);
}

// The first bullet comes half a second after the cycle starts, and the next two follow at gaps of
// 0.2 to 0.25 seconds, with a little room for frame steps. With a fireRate of 5 a second burst is
// not due in the 2.1 seconds run, so exactly three bullets are expected.
TEST_F(SoldierTest, BurstOfPooledBulletsWithTheSoldiersDamage) {
    makeStage();
    makePool();
    makePlayer({0, 0, 20});
    EnemySoldier* s = makeSoldier({.damage = 7});
    runFor(0.1f);
    const float cycle = s->fireTime;
    EXPECT_EQ(s->enemyState, State::firing);
    runFor(2.0f);
    ASSERT_EQ(BulletRecorder::shown.size(), 3u);
    EXPECT_NEAR(BulletRecorder::shown[0] - cycle, 0.5f, 0.03f);
    for (int i = 1; i < 3; ++i) {
        float gap = BulletRecorder::shown[i] - BulletRecorder::shown[i - 1];
        EXPECT_GE(gap, 0.2f - 1e-3f);
        EXPECT_LE(gap, 0.25f + 0.02f);
    }
    // The record's 7 must be on each bullet found, whatever damage the template carries itself.
    for (auto* d : engine::findObjectsOfType<Damage_Tps>()) EXPECT_FLOAT_EQ(d->Damage, 7);
    EXPECT_TRUE(animator->getBool("Fire"));
}

// The wall stands at z 10, halfway to the player, and is wide and tall enough to cut the line
// between them. A fireRate of 0.5 gives the soldier several chances in three seconds, so an empty
// list means the wall held him back and not that time ran out.
TEST_F(SoldierTest, NoBurstThroughAWall) {
    makeStage();
    makePool();
    makePlayer({0, 0, 20});
    auto* wall = engine::GameObject::create("Wall");
    wall->transform()->setPosition({0, 1, 10});
    wall->addComponent<engine::BoxCollider>()->setSize({10, 10, 1});
    makeSoldier({.fireRate = 0.5f});
    runFor(3.0f);
    EXPECT_TRUE(BulletRecorder::shown.empty());
}

// Type 4 copies the template in its bullet field instead of asking the pool. A pool is present all
// the same, so that its empty list proves it was passed over; the copies are told apart by the
// "(Clone)" in their names.
TEST_F(SoldierTest, SingleProjectileSoldierCopiesItsTemplate) {
    makeStage();
    makePool();
    makePlayer({0, 0, 20});
    EnemySoldier* s = makeSoldier({.modelId = "1_4_1", .bulletBurst = 2});
    s->bullet = engine::Resources::loadTemplate("Enemy_bullet_Pool");
    runFor(2.0f);
    EXPECT_EQ(BulletRecorder::shown.size(), 2u);
    EXPECT_EQ(ObjectPool::instance()->Pool.at(0).size(), 0u);  // nothing taken from the pool
    int copies = 0;
    for (auto* d : engine::findObjectsOfType<Damage_Tps>())
        copies += d->gameObject()->name() == "Enemy_bullet_Pool(Clone)";
    EXPECT_EQ(copies, 2);
}

// Reaching the end of the two seconds is part of the check: a shot without a pool has to leave a
// log line naming the bullet and let the soldier carry on.
TEST_F(SoldierTest, MissingPoolIsLoggedNotFatal) {
    makeStage();
    makePlayer({0, 0, 20});
    engine::test::LogCapture log;
    makeSoldier({});
    runFor(2.0f);
    EXPECT_TRUE(log.contains("Enemy_bullet_Pool"));
}

TEST_F(SoldierTest, IdleSoldierFiresOneVolleyAtATime) {
    makeStage();
    makePool();
    makePlayer({0, 0, 20});
    makeSoldier({.fireRate = 1, .attackTime = 8, .delayTime = 1});
    runFor(5.0f);
    // One burst of three a second at most; stacked repeats would fire several.
    EXPECT_GE(BulletRecorder::shown.size(), 9u);
    // Five seconds hold at most five bursts of three, which gives 15. The lower limit of nine is
    // three bursts, leaving room for the half second before the first bullet and the gaps within
    // each burst.
    EXPECT_LE(BulletRecorder::shown.size(), 15u);
}

TEST_F(SoldierTest, IdleFireCyclesFollowTheDelay) {
    makeStage();
    makePlayer({0, 0, 20});
    // The id gives type 0 and behaviour 1. A cycle is seen as a change of fireTime, so no bullets
    // and no pool are needed here.
    EnemySoldier* s = makeSoldier({.modelId = "1_0_1", .delayTime = 4});
    std::vector<float> cycles;
    // Differs from any real clock value, so the first frame always records an entry.
    float last = -100;
    for (int i = 0; i < 1000; ++i) {
        frame();
        if (s->fireTime != last) cycles.push_back(last = s->fireTime);
    }
    ASSERT_GE(cycles.size(), 3u);
    // The first two entries belong to the start, and the second must come within the first tenth
    // of a second. Regular spacing is therefore checked only from index 2 on, and there a cycle
    // may run late by up to two frames but never early.
    EXPECT_LT(cycles[1], 0.1f);
    for (size_t i = 2; i < cycles.size(); ++i) {
        EXPECT_GT(cycles[i] - cycles[i - 1], 4.f);
        EXPECT_LT(cycles[i] - cycles[i - 1], 4.f + 2 * kStep);
    }
}

// A mission and stage with the soldier's damage after one and two growth steps, starting from 10.
struct GrowthCase {
    int mission, stage;
    float first, second;
};

// Growth is compound: the first row multiplies by 1.04 each time, 10 to 10.4 to 10.816, and the
// second by 1.4, 10 to 14 to 19.6. The checks at 14.9 and 15.1 seconds enclose the first step, and
// the one at 30.1 follows the second.
TEST_F(SoldierTest, DamageGrowsEveryFifteenSecondsByTheStageFactor) {
    const GrowthCase cases[] = {{1, 1, 10.4f, 10.816f}, {2, 5, 14.f, 19.6f}};
    for (const GrowthCase& c : cases) {
        SCOPED_TRACE(c.mission * 10 + c.stage);
        engine::Engine::reset();
        // Mission and stage are chosen after the reset and before the soldier is made, so that he
        // starts out with this row's factor.
        gc().SelectedMission = c.mission;
        gc().SelectedLevel = c.stage;
        makeStage();
        makePlayer({0, 0, 20});
        EnemySoldier* s = makeSoldier({.modelId = "1_0_1", .damage = 10});
        runFor(14.9f);
        EXPECT_FLOAT_EQ(s->damage, 10);
        runFor(0.2f);
        EXPECT_NEAR(s->damage, c.first, 1e-4f);
        runFor(15.f);
        EXPECT_NEAR(s->damage, c.second, 1e-3f);
    }
}

// The zone turns a damage of 5 into a fatal head hit. The death must cancel everything pending on
// the soldier, including the rest of a burst already begun, and the head shot is counted only
// after the delay the zone passes, 0.3 seconds.
TEST_F(SoldierTest, HeadShotThroughAZoneReportsAfterThreeTenthsAndRemovesTheBody) {
    GameSceneController* sc = makeStage();
    makePool();
    makePlayer({0, 0, 20});
    EnemySoldier* s = makeSoldier({.fireRate = 0.5f});
    auto* head = engine::GameObject::create("Head");
    head->transform()->setParent(s->transform());
    auto* zone = head->addComponent<PartDetector>();
    zone->partName = "Head";
    zone->enemyController = s;
    runFor(0.6f);  // first bullet out, the burst under way
    const size_t fired = BulletRecorder::shown.size();
    ASSERT_GE(fired, 1u);
    // The reference turns false once the object is destroyed, which lets the test ask about the
    // body without touching a dead pointer.
    engine::Ref<engine::GameObject> body(s->gameObject());
    zone->ApplyDamage(5);
    const float hit = now();
    EXPECT_EQ(s->enemyState, State::dead);
    EXPECT_EQ(body->tag(), "Untagged");
    // Exactly one of the two death triggers is set, whichever was drawn.
    EXPECT_NE(animator->getBool("Die1"), animator->getBool("Die2"));
    EXPECT_FALSE(s->isInvoking("fire"));
    EXPECT_FALSE(s->isInvoking("HideOrRun"));
    while (sc->totalHeadShots == 0 && now() < hit + 1) frame();
    EXPECT_EQ(sc->totalHeadShots, 1);
    EXPECT_NEAR(now() - hit, 0.3f, 0.02f);
    EXPECT_EQ(BulletRecorder::shown.size(), fired);  // the burst died with it
    // The clock is about 0.3 seconds past the hit here, so the body must still exist at 3.8
    // seconds and be gone by 4.1.
    runFor(3.5f);
    EXPECT_TRUE(body);
    runFor(0.3f);
    EXPECT_FALSE(body);
    EXPECT_EQ(sc->totalHeadShots, 1);
}

TEST_F(SoldierTest, BodyKillReportsNoHeadShot) {
    // The stage is out of play, so it logs the kill report instead of counting it. That log line
    // shows the report arrived once, as type 0, after the 0.5 second delay.
    GameSceneController* sc = makeStage(false);
    EnemySoldier* s = makeSoldier({});
    engine::test::LogCapture log;
    s->ApplyDamage(500, "body", 0.5f, false);
    runFor(0.6f);
    EXPECT_EQ(sc->totalHeadShots, 0);
    EXPECT_EQ(log.count("type 0 counted outside play"), 1);
}

// Hits land at 1.3, 1.8 and 2.6 seconds. The second is only 0.5 after the first and gets no
// reaction; the third is 1.3 after it and does. That third hit comes 0.8 after the refused one, so
// a refused hit does not start the wait again.
TEST_F(SoldierTest, HitReactionAtMostEvery1point2Seconds) {
    makeStage(false);
    EnemySoldier* s = makeSoldier({.health = 1000});
    runFor(1.3f);
    s->ApplyDamage(1, "body", 0.3f, true);
    EXPECT_TRUE(animator->getBool("Hit"));
    // Nothing consumes the trigger, so without this reset the next check would still see the first
    // reaction.
    animator->resetTrigger("Hit");
    runFor(0.5f);
    s->ApplyDamage(1, "body", 0.3f, true);
    EXPECT_FALSE(animator->getBool("Hit"));
    runFor(0.8f);
    s->ApplyDamage(1, "body", 0.3f, true);
    EXPECT_TRUE(animator->getBool("Hit"));
}

// The soldier notices the end of the game from the stage's flag while frames run, with no event
// raised. Coming back does need the GameRetried event.
TEST_F(SoldierTest, GameOverSilencesTheSoldierUntilTheRetry) {
    GameSceneController* sc = makeStage();
    makePool();
    makePlayer({0, 0, 20});
    EnemySoldier* s = makeSoldier({.fireRate = 0.5f, .delayTime = 1});
    runFor(0.05f);
    sc->isGameOver = true;
    runFor(0.05f);
    EXPECT_TRUE(s->gameOver);
    // Bullets shown before the soldier noticed are dropped, so the list holds only what came
    // after.
    BulletRecorder::shown.clear();
    runFor(2.0f);
    // Even a direct call must produce nothing, so the block has to hold inside fire itself and not
    // only in the schedule that leads to it.
    s->fire();
    runFor(1.0f);
    EXPECT_TRUE(BulletRecorder::shown.empty());
    // Lowered before the event, so that a frame or handler reading the flag does not find the game
    // still over.
    sc->isGameOver = false;
    EventManager::GameRetried();
    EXPECT_FALSE(s->gameOver);
    EXPECT_EQ(s->enemyState, State::hiding);  // HideOrRun ran
}

TEST_F(SoldierTest, GrenadeThrowHandsTargetAndDamage) {
    makeStage();
    engine::GameObject* player = makePlayer({0, 0, 20});
    auto* aim = engine::GameObject::create("Aim");
    aim->transform()->setParent(player->transform());
    // With the player at z 20, this puts the aim point at (0, 1.6, 20) in the world, the target
    // the grenade is expected to receive.
    aim->transform()->setLocalPosition({0, 1.6f, 0});
    player->getComponent<WeaponController>()->targetPoint = aim->transform();
    EnemySoldier* s = makeSoldier({.modelId = "1_5_1", .damage = 12});
    s->bullet = engine::Resources::loadTemplate("TestGrenade");
    runFor(0.1f);
    EXPECT_EQ(s->enemyState, State::firing);
    EXPECT_TRUE(animator->getBool("Fire"));
    // The animator set up here has no clip to send this message, so the test sends it. Setting the
    // Fire trigger and throwing are separate steps, and the grenade exists only after the second.
    s->gameObject()->sendMessage("ThrowGernade");
    auto grenades = engine::findObjectsOfType<GernadeAI>();
    ASSERT_EQ(grenades.size(), 1u);
    EXPECT_TRUE(grenades[0]->targeted);
    EXPECT_NEAR(glm::length(grenades[0]->target - engine::Vec3(0, 1.6f, 20)), 0, 1e-4f);
    EXPECT_FLOAT_EQ(grenades[0]->damage, 12);
    auto* capsule = grenades[0]->gameObject()->getComponent<engine::CapsuleCollider>();
    // The thrower's collider and the grenade's capsule are told to ignore each other, as the
    // grenade would otherwise strike the soldier it starts from.
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(s->collider.get(), capsule));
}

// What a behaviour turns into after firing, whether it goes on to the stop at point 2, its speed
// once alerted, and how the path follower and state are left.
struct StopCase {
    const char* id;
    Kind afterHide;
    bool stopsAtPoint2;
    float speedAfterAlert;
    bool followerEnabledAfterHide;
    State stateAfterHide;
};

// Walking at play start, alerted, then along the path: who stops where, and what follows.
TEST_F(SoldierTest, StopPointsByBehaviour) {
    const StopCase cases[] = {
        {"1_1_6", Kind::moving, true, 1, true, State::hiding},
        {"1_1_4", Kind::moveFireMove, true, 4, true, State::running},
        {"1_1_3", Kind::idle, true, 4, false, State::hiding},
        {"1_1_5", Kind::idleAndContinuousFire, true, 4, false, State::idle},
        {"1_1_9", Kind::idleAndContinuousFire, false, 1, true, State::hiding},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.id);
        engine::Engine::reset();
        BulletRecorder::shown.clear();
        GameSceneController* sc = makeStage();
        sc->canAlert = false;
        makePlayer({0, 0, 20});
        EnemySoldier* s =
            makeSoldier({.modelId = c.id, .fireRate = 0.5f, .attackTime = 2, .speed = 4});
        frame();
        s->StartWalking();
        EXPECT_EQ(s->enemyState, State::walking);
        EXPECT_FLOAT_EQ(path(s)->speed(), 1);
        runFor(0.2f);
        alert(sc);
        frame();
        EXPECT_FLOAT_EQ(path(s)->speed(), c.speedAfterAlert);
        float z = s->transform()->position().z;
        bool fired = false;
        // Ends when firing has been seen and is over, so z keeps the last position from which the
        // soldier fired. The limit of 10 seconds assumes that the reset at the top of each case
        // restarts the clock.
        while (!(fired && s->enemyState != State::firing) && now() < 10) {
            frame();
            if (s->enemyState == State::firing) {
                fired = true;
                z = s->transform()->position().z;
            }
        }
        if (c.stopsAtPoint2) {
            EXPECT_EQ(s->lastPoint, 2);
            EXPECT_NEAR(z, 2, 0.1f);
            EXPECT_EQ(s->enemyState, c.stateAfterHide);
        } else {
            EXPECT_LT(s->transform()->position().z, 1.2f);  // stopped where the alert found it
        }
        EXPECT_EQ(s->enemyBehaviour, c.afterHide);
        EXPECT_EQ(path(s)->enabled(), c.followerEnabledAfterHide);
        const float zHide = s->transform()->position().z;
        runFor(1.0f);
        if (c.afterHide == Kind::moveFireMove) {
            // At speed 4 the two units from point 2 to the stop at 4 take half a second, so one
            // second is ample for covering more than one unit.
            EXPECT_GT(s->transform()->position().z, zHide + 1);  // runs on to its next stop
        } else if (c.stopsAtPoint2) {
            EXPECT_NEAR(s->transform()->position().z, zHide, 1e-3f);
        }
    }
    SUCCEED();
}

// A walker that went past his last stop before the stage was alerted would meet no fire
// position again: the alert sets him firing where he stands. One alerted before his stops keeps
// to them, and one that has fired once is not set off again by a later alert.
TEST_F(SoldierTest, WalkerAlertedPastHisStopsFiresWhereHeStands) {
    // Six seconds at speed 1 bring him to the end of the path at z 5, past both stops. Three
    // seconds leave him at z 3 with the stop at 4 still ahead, so he must not fire yet.
    struct Case {
        const char* what;
        const char* id;
        float walkBeforeAlert;  // seconds at speed 1 from z 0: the stops are at z 2 and 4
        bool firesAtOnce;
    };
    const Case cases[] = {
        {"walker at his path's end", "1_1_6", 6, true},
        {"runner at his path's end", "1_1_4", 6, true},
        {"walker between his stops", "1_1_6", 3, false},
        {"walker before his stops", "1_1_6", 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Engine::reset();
        BulletRecorder::shown.clear();
        GameSceneController* sc = makeStage();
        // The stage starts alerted, so the flag is lowered before the soldier exists; he then
        // walks past his stops without firing.
        sc->canAlert = false;
        makePool();
        makePlayer({0, 0, 20});
        EnemySoldier* s = makeSoldier({.modelId = c.id, .fireRate = 0.5f, .attackTime = 3});
        frame();
        s->StartWalking();
        runFor(c.walkBeforeAlert);
        EXPECT_NE(s->enemyState, State::firing);
        alert(sc);
        frame();
        EXPECT_EQ(s->enemyState == State::firing, c.firesAtOnce);
        if (c.firesAtOnce) {
            const float z = s->transform()->position().z;
            runFor(2);
            EXPECT_GE(BulletRecorder::shown.size(), 3u);  // a burst went out
            // He fires from where he stands, so his position must not change during the burst.
            EXPECT_NEAR(s->transform()->position().z, z, 1e-3f);
            while (s->enemyState == State::firing && now() < 30) frame();
            alert(sc);  // a second alert
            frame();
            EXPECT_NE(s->enemyState, State::firing);
        }
    }
}

// Once he has hidden, behaviour 3 gives way to number 1, which the id table maps to idle, so from
// then on he acts as a soldier without a path to follow.
TEST_F(SoldierTest, MoveAndHideBecomesAnIdleSoldier) {
    GameSceneController* sc = makeStage();
    sc->canAlert = false;
    makePlayer({0, 0, 20});
    EnemySoldier* s = makeSoldier({.modelId = "1_1_3", .fireRate = 0.5f, .attackTime = 2});
    frame();
    s->StartWalking();
    alert(sc);
    while (s->enemyState != State::hiding && now() < 10) frame();
    EXPECT_EQ(s->behaviourId, 1);
    EXPECT_TRUE(animator->getBool("canHide"));
}

}  // namespace
