/*
 * Drives enemy vehicles, their gun controllers and a scripted helicopter through simulated time
 * and checks when they fire, move, take damage and die. A vehicle test sets up the stage first,
 * adds a player where aim or range matters, builds the vehicle with makeVehicle(), and then
 * advances the clock with frame(), runFor() or runWatching() before reading state back. Shots are
 * read through shotCount(), and clearShots() starts a new count between the phases of a test. Many
 * time windows end a few hundredths of a second before or after an expected event, so a changed
 * delay or period shows up as a wrong count.
 */
#include <tuple>

#include "VehicleTestSupport.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/tween/PathFollower.h"
#include "game/data/EnemyMeta.h"
#include "game/enemies/DestructionVehicle.h"
#include "game/enemies/HeliAI.h"
#include "game/enemies/HeliWeaponsController.h"
#include "game/enemies/TankWeaponController.h"
#include "game/player/CameraShake.h"
#include "game/stage/EnemySpawn.h"
#include "game/stage/ScoreManager.h"

using namespace vehicletest;
using Type = DestructionVehicle::enemyType;
using Kind = EnemyModel::Behaviour;
using State = EnemyModel::State;

namespace {

// Tests name just the fields they care about and the rest keep these defaults. Designated
// initialisers must follow the order of declaration, so moving a field can break calls such as
// {.type = c.type, .health = 310}.
struct VehicleSpec {
    Type type = Type::tank;
    std::string modelId = "1_1_1";
    int health = 400;
    float delayTime = 8;
};

class DestructionVehicleTest : public VehicleTest {
protected:
    // A vehicle at the origin on a path of five points along +Z, set up as a wave does.
    DestructionVehicle* makeVehicle(const VehicleSpec& s) {
        auto* go = engine::GameObject::create("Vehicle");
        go->setTag("Enemy");
        // The object stays inactive while its parts are attached, so the vehicle wakes up with its
        // path, body, guns, type and smoke objects already in place.
        go->setActive(false);
        auto* path = go->addComponent<engine::PathFollower>();
        path->setPoints({{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}});
        auto* rb = go->addComponent<engine::Rigidbody>();
        rb->setIsKinematic(true);
        rb->setUseGravity(false);
        auto* guns = go->addComponent<TankWeaponController>();
        // Entry 0, the machine gun, is the sole weapon here; there is no second entry for a
        // rocket.
        guns->WeaponLists.push_back(makeLauncher(go, "MachineGun")->gameObject());
        auto* v = go->addComponent<DestructionVehicle>();
        v->selectedType = s.type;
        // The smoke objects are not switched off here, so a case that expects no smoke also
        // depends on the vehicle hiding them.
        auto smoke = [&](const char* name) {
            auto* fx = engine::GameObject::create(name);
            fx->transform()->setParent(go->transform(), false);
            return engine::Ref<engine::GameObject>(fx);
        };
        v->leftEffect = smoke("Left");
        v->rightEffect = smoke("Right");
        v->centerEffect = smoke("Centre");
        go->setActive(true);
        EnemyMeta meta;
        meta.modelId = s.modelId;
        meta.health = s.health;
        meta.delayTime = s.delayTime;
        meta.speed = 3;
        // Stop points go in before the record, the same order the organiser's spawn uses. They are
        // indices into the five path points above, so 4 is the last valid one.
        v->setStopPoint({2, 4});
        v->setInitials(meta, 0);
        return v;
    }
    static ScoreManager* score() { return gc().scoreManager.get(); }
};

TEST_F(DestructionVehicleTest, FirstShotAfterTheDelayThenEveryFifthOfASecondWithinRange) {
    makeStage();
    engine::GameObject* player = makePlayer({0, 0, 100});
    makeVehicle({.delayTime = 8});
    // The window closes one step short of the delay, at 7.98 s, and the next one ends at 8.02 s,
    // which pins the first shot between them.
    runWatching(8.0f - 0.02f);
    EXPECT_EQ(shotCount(0), 0);
    runWatching(0.04f);
    ASSERT_EQ(shotCount(0), 1);
    EXPECT_NEAR(shots[0][0], 8.0f, 0.015f);
    EXPECT_FLOAT_EQ(lastShotDamage(), 0.6f);
    runWatching(1.0f);
    // The repeats at 8.2, 8.4, 8.6, 8.8 and 9.0 s join the first shot, which makes six by 9.02 s.
    EXPECT_EQ(shotCount(0), 6);
    // Beyond 270 the gun holds fire but the repetition goes on.
    player->transform()->setPosition({0, 0, 272});
    clearShots();
    runWatching(1.0f);
    EXPECT_EQ(shotCount(0), 0);
    player->transform()->setPosition({0, 0, 260});
    runWatching(1.0f);
    // A period of 0.2 s gives about five shots in this second. Asking for four leaves room for
    // where the window falls within the period, while a repetition that had to wait out the 8 s
    // delay again would give none.
    EXPECT_GE(shotCount(0), 4);
}

TEST_F(DestructionVehicleTest, HoldsFireUntilTheStageIsAlertedAndInPlay) {
    GameSceneController* sc = makeStage(false);
    makePlayer({0, 0, 50});
    // The 1 s delay is far shorter than either 3 s wait below, so the silence there comes from the
    // stage flags and not from the delay.
    DestructionVehicle* v = makeVehicle({.delayTime = 1});
    runWatching(3);
    EXPECT_EQ(shotCount(0), 0);
    EXPECT_FALSE(v->canFind);
    sc->isGameStarted = true;
    runWatching(3);
    EXPECT_EQ(shotCount(0), 0);  // started but not alerted
    sc->canAlert = true;
    // The delay counts from the alert and not from the spawn: one shot falls at 1.0 s, and the
    // next would come at 1.2 s, after the window.
    runWatching(1.1f);
    EXPECT_EQ(shotCount(0), 1);
}

TEST_F(DestructionVehicleTest, GameOverSilencesTheGunAndARetryRestartsItAfterTheDelay) {
    GameSceneController* sc = makeStage();
    makePlayer({0, 0, 50});
    DestructionVehicle* v = makeVehicle({.delayTime = 2});
    runWatching(3);
    EXPECT_GT(shotCount(0), 0);
    sc->isGameOver = true;
    // A few frames are enough for the vehicle to notice the flag and copy it into its own
    // gameOver.
    runWatching(0.05f);
    EXPECT_TRUE(v->gameOver);
    clearShots();
    runWatching(3);
    EXPECT_EQ(shotCount(0), 0);
    // The flag is cleared before the event is raised, so the vehicle does not see a finished game
    // while it restarts its gun.
    sc->isGameOver = false;
    EventManager::GameRetried();
    runWatching(2.0f - 0.03f);
    EXPECT_EQ(shotCount(0), 0);
    // The two windows end at 1.97 s and 2.03 s after the retry. The full delay therefore runs
    // again, and the old 0.2 s rhythm is not resumed.
    runWatching(0.06f);
    EXPECT_EQ(shotCount(0), 1);
}

TEST_F(DestructionVehicleTest, AWreckDoesNotFireAgainAfterARetry) {
    GameSceneController* sc = makeStage();
    makePlayer({0, 0, 50});
    DestructionVehicle* v = makeVehicle({.delayTime = 0.5f});
    runWatching(1);
    v->ApplyDamage(1000, "body", 0, true);
    sc->isGameOver = true;
    runWatching(0.1f);
    sc->isGameOver = false;
    EventManager::GameRetried();
    clearShots();
    // The wreck stays in the scene for five seconds and about 3.1 s have passed by the end of this
    // run. The silence thus comes from the dead state and not from the object being gone, and the
    // run is long enough for a restarted 0.5 s delay to show.
    runWatching(3);
    EXPECT_EQ(shotCount(0), 0);
}

// Health before and after each hit, and the smoke shown afterwards (centre, left, right).
TEST_F(DestructionVehicleTest, SmokeByHealth) {
    struct Case {
        Type type;
        std::vector<float> hits;
        bool centre, sides;
    };
    // The smoke depends on where each hit leaves the health, not just on being below a limit: 219
    // is under 250 and still shows nothing. The centre smoke, once lit at 250, stays on when a
    // later hit reaches 200, but a single hit from 310 to 200 skips it and lights the sides alone.
    // The humvee passes 250, 200 and 100 without smoke.
    const Case cases[] = {
        {Type::tank, {60}, true, false},     // 310 -> 250
        {Type::tank, {60, 50}, true, true},  // 250 -> 200 adds the sides
        {Type::tank, {110}, false, true},    // 310 -> 200 in one hit
        {Type::heli, {60}, true, false},
        {Type::tank, {5}, false, false},   // 305
        {Type::tank, {91}, false, false},  // 219
        {Type::humvee, {60, 50, 100}, false, false},
    };
    makeStage();
    for (const Case& c : cases) {
        DestructionVehicle* v = makeVehicle({.type = c.type, .health = 310});
        frame();
        for (float h : c.hits) v->ApplyDamage(h, "body", 0, true);
        // The trace prints the health left after the hits, which identifies the failing row.
        SCOPED_TRACE(v->health);
        EXPECT_EQ(v->centerEffect->activeSelf(), c.centre);
        EXPECT_EQ(v->leftEffect->activeSelf(), c.sides);
        EXPECT_EQ(v->rightEffect->activeSelf(), c.sides);
        engine::destroyImmediate(v->gameObject());
    }
}

TEST_F(DestructionVehicleTest, EveryKindReportsAVehicleKillAtOnce) {
    makeStage();
    for (Type type : {Type::tank, Type::heli, Type::humvee}) {
        // Points add up over the loop, so each kind is measured against the total just before its
        // own kill.
        const int before = score()->heliPtsEarned;
        DestructionVehicle* v = makeVehicle({.type = type});
        frame();
        v->ApplyDamage(1000, "body", 0.3f, true);
        EXPECT_EQ(score()->heliPtsEarned, before + score()->heliPoints);  // type 2, no delay
        // A hit on a dead vehicle must neither score twice nor count as a head shot, although it
        // names the head.
        v->ApplyDamage(1000, "Head", 0.3f, true);
        EXPECT_EQ(score()->heliPtsEarned, before + score()->heliPoints);
    }
    // The tank also scores as a heli kill, so the tank total stays at zero.
    EXPECT_EQ(score()->tankPtsEarned, 0);
    EXPECT_EQ(gc().gameSceneController->totalHeadShots, 0);
}

TEST_F(DestructionVehicleTest, DeathThrowsTheWreckShakesTheCameraAndRemovesItAfterFiveSeconds) {
    makeStage();
    makePlayer({0, 0, 50});
    auto* rig = engine::GameObject::create("Rig");
    auto* shake = rig->addComponent<CameraShake>();
    DestructionVehicle* v = makeVehicle({.delayTime = 0.5f});
    // One second is past the 0.5 s delay, so the gun is already repeating when the hit lands and
    // death has a running invoke to cancel.
    runWatching(1);
    // The Ref turns false once the object is destroyed, which a raw pointer could not show. The
    // raw rb is used just while the body still exists.
    engine::Ref<engine::GameObject> body = v->gameObject();
    auto* rb = body->getComponent<engine::Rigidbody>();
    const float y = body->transform()->position().y;
    v->ApplyDamage(1000, "body", 0, true);
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_TRUE(rb->useGravity());
    EXPECT_FALSE(v->isInvoking("shootViaMachine"));
    EXPECT_TRUE(shake->isRunning || shake->shakeDuration > 0);
    clearShots();
    runWatching(0.5f);
    EXPECT_GT(body->transform()->position().y, y);  // thrown up
    EXPECT_EQ(shotCount(0), 0);
    // This brings the time since death to 4.9 s, and the next 0.2 s takes it to 5.1 s, on either
    // side of the removal at 5 s.
    runWatching(4.4f);
    EXPECT_TRUE(body);
    runWatching(0.2f);
    EXPECT_FALSE(body);
}

TEST_F(DestructionVehicleTest, DeathWithoutACameraShakeInTheScene) {
    makeStage();
    // With no CameraShake object in the scene, the death code has to get past a lookup that finds
    // nothing.
    DestructionVehicle* v = makeVehicle({});
    frame();
    v->ApplyDamage(1000, "body", 0, true);
    EXPECT_EQ(v->enemyState, State::dead);
}

TEST_F(DestructionVehicleTest, BehaviourIdsAndFirstMoves) {
    struct Case {
        const char* modelId;
        Kind kind;
        bool looks;  // turns to the player from the start
        bool moves;  // rides at play start
    };
    // The last number of the model id picks the behaviour. Ids 7 to 9 give idle, the same as id 1.
    // Looking at the player and moving are separate: kinds 4 and 6 do both, 3 and 5 just ride.
    const Case cases[] = {
        {"1_1_1", Kind::idle, true, false},
        {"1_1_2", Kind::idleAndContinuousFire, true, false},
        {"1_1_3", Kind::moveAndHide, false, true},
        {"1_1_4", Kind::moveFireMove, true, true},
        {"1_1_5", Kind::stopAndFireContinuous, false, true},
        {"1_1_6", Kind::moving, true, true},
        {"1_1_7", Kind::idle, true, false},
        {"1_1_8", Kind::idle, true, false},
        {"1_1_9", Kind::idle, true, false},
    };
    makeStage(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modelId);
        DestructionVehicle* v = makeVehicle({.modelId = c.modelId});
        frame();
        EXPECT_EQ(v->enemyBehaviour, c.kind);
        EXPECT_EQ(v->lookPlayer, c.looks);
        EXPECT_FALSE(v->enemyMovement->isMoving());
        // The stage is not in play, so nothing has moved the vehicle yet and this message alone
        // has to start the ride. Kinds that stand still must ignore it and remain idle.
        v->gameObject()->sendMessage("StartMoving");
        EXPECT_EQ(v->enemyMovement->isMoving(), c.moves);
        EXPECT_EQ(v->enemyState, c.moves ? State::walking : State::idle);
        engine::destroyImmediate(v->gameObject());
    }
}

TEST_F(DestructionVehicleTest, StopsAtItsStopPointsAndMovingKindsDriveThrough) {
    struct Case {
        const char* modelId;
        bool stops;
        Kind after;
    };
    const Case cases[] = {
        {"1_1_4", true, Kind::idle},
        {"1_1_3", true, Kind::idle},
        {"1_1_5", true, Kind::stopAndFireContinuous},
        {"1_1_6", false, Kind::moving},
    };
    GameSceneController* sc = makeStage();
    sc->canAlert = false;  // the ride is not held by the alert
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modelId);
        DestructionVehicle* v = makeVehicle({.modelId = c.modelId});
        frame();
        v->StartMoving();
        runFor(3);
        EXPECT_EQ(v->enemyMovement->isPaused(), c.stops);
        EXPECT_EQ(v->enemyBehaviour, c.after);
        if (c.stops) {
            // The stop points are 2 and 4; the vehicle is held at the first and does not go on to
            // the second by itself.
            EXPECT_EQ(v->enemyMovement->lastReached(), 2);
            EXPECT_TRUE(v->lookPlayer);
            EXPECT_EQ(v->enemyState, State::idle);
        }
        if (c.after == Kind::idle) {
            // A ride that ends in idle also rewrites the id to 1, the one that maps to idle, so
            // the two fields stay in step. Kind 5 keeps its own behaviour after the stop.
            EXPECT_EQ(v->behaviourId, 1);
        }
        engine::destroyImmediate(v->gameObject());
    }
}

TEST_F(DestructionVehicleTest, TurnsItsBodyAndNozzleTowardThePlayer) {
    makeStage();
    makePlayer({30, 0, 0});
    DestructionVehicle* v = makeVehicle({.type = Type::tank});
    auto* nozzle = engine::GameObject::create("Nozzle");
    nozzle->transform()->setParent(v->transform(), false);
    v->nozzle = nozzle;
    runFor(3);
    EXPECT_NEAR(v->transform()->forward().x, 1, 0.01f);
    engine::Vec3 e = nozzle->transform()->eulerAngles();
    // With +Z as forward, a player on +X lies at a yaw of 90 degrees, and the nozzle adds 2 to
    // that. deltaAngle() wraps the difference, so a pitch stored as 270 still matches -90.
    EXPECT_NEAR(engine::math::deltaAngle(e.y, 92), 0, 0.5f);
    EXPECT_NEAR(engine::math::deltaAngle(e.x, -90), 0, 0.5f);
    v->selectedType = Type::humvee;
    // One frame is enough, so the type is read again on each aim and the pitch is set at once
    // instead of being turned gradually. The yaw of 92 is the same for both types.
    frame();
    e = nozzle->transform()->eulerAngles();
    EXPECT_NEAR(engine::math::deltaAngle(e.x, 0), 0, 0.5f);
    EXPECT_NEAR(engine::math::deltaAngle(e.y, 92), 0, 0.5f);
}

// The organiser's spawn from a template: stop points first, then the wave record.
TEST_F(DestructionVehicleTest, SpawnedFromItsTemplate) {
    makeStage();
    EnemyMeta record;
    record.modelId = "1_1_4";
    record.health = 500;
    record.stopPoint = {3};
    engine::GameObject* go =
        EnemySpawn::create(std::string("EnemyModels/1/Helicopter1"), record, 2, true);
    ASSERT_TRUE(go);
    auto* v = go->getComponent<DestructionVehicle>();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->stopPoint, std::vector<int>{3});
    EXPECT_FLOAT_EQ(v->health, 500);
    EXPECT_EQ(v->enemyBehaviour, Kind::moveFireMove);
    // The record carries no vehicle type, so heli comes from the template, while the health and
    // behaviour come from the record and the path index from the call.
    EXPECT_EQ(v->selectedType, Type::heli);
    EXPECT_EQ(v->pathIndex, 2);
    auto* guns = go->getComponent<TankWeaponController>();
    ASSERT_TRUE(guns);
    ASSERT_EQ(guns->WeaponLists.size(), 2u);
    EXPECT_TRUE(guns->WeaponLists[0]->getComponent<WeaponLauncher>());
}

TEST_F(DestructionVehicleTest, TankGunsFireOnlyWhatExists) {
    auto* go = engine::GameObject::create("Guns");
    auto* guns = go->addComponent<TankWeaponController>();
    WeaponLauncher* machine = makeLauncher(go, "Machine");
    guns->WeaponLists.push_back(machine->gameObject());
    guns->WeaponLists.push_back(nullptr);
    frame();
    guns->tankRocket();  // unset entry
    guns->LaunchWeapon(5);
    guns->LaunchWeapon(-1);
    // 1 is the index of the unset entry, and the two indices outside the list have not replaced
    // it. The full magazine shows that none of the three calls fell back to the machine gun.
    EXPECT_EQ(guns->CurrentWeapon, 1);
    EXPECT_EQ(machine->Ammo, machine->AmmoMax);
    guns->LaunchWeapon(0);
    EXPECT_EQ(machine->Ammo, machine->AmmoMax - 1);
}

class HeliTest : public VehicleTest {};

TEST_F(HeliTest, FiresOnTwoTimersAndChasesFromTenSeconds) {
    makePlayer({0, 0, 40});
    auto* go = engine::GameObject::create("Heli");
    go->setActive(false);
    auto* weapons = go->addComponent<HeliWeaponsController>();
    weapons->WeaponLists.push_back(makeLauncher(go, "Gun")->gameObject());
    auto* heli = go->addComponent<HeliAI>();
    auto* origin = engine::GameObject::create("Origin");
    origin->transform()->setPosition({5, 20, 0});
    // One origin and one destination leave a single possible start and goal, so the positions can
    // be compared exactly.
    heli->heli_origin.push_back(origin->transform());
    auto* dest = engine::GameObject::create("Dest");
    dest->transform()->setPosition({0, 20, 30});
    heli->heli_dest.push_back(dest->transform());
    go->setActive(true);
    frame();
    EXPECT_EQ(go->transform()->position(), engine::Vec3(5, 20, 0));
    const float t0 = now();
    go->sendMessage("heli_canStart");
    runWatching(5.0f - 0.02f);
    EXPECT_EQ(shotCount(0), 0);
    runWatching(3.0f);  // to 8 s: at 5, 6, 7
    EXPECT_EQ(shotCount(0), 3);
    EXPECT_FALSE(heli->canUpdate);
    EXPECT_EQ(go->transform()->position(), engine::Vec3(5, 20, 0));
    runWatching(2.0f);  // 8 to 10 s: 2 from the first timer, 4 from the second
    // The 3 shots before 8 s, 2 more from the first timer and 4 from the second make 9. The window
    // closes at 9.98 s, before the shots and the chase due at 10 s.
    EXPECT_EQ(shotCount(0), 9);
    EXPECT_NEAR(now() - t0, 10, 0.03f);
    runWatching(0.05f);
    EXPECT_TRUE(heli->canUpdate);
    runWatching(1.0f);
    EXPECT_GT(go->transform()->position().z, 0.1f);
    EXPECT_GT(go->transform()->forward().z, 0.5f);  // faces the player
    heli->destroyTank();
    // Destruction waits for the frame, so go can still be wrapped here and the Ref turns false
    // after the next frame.
    engine::Ref<engine::GameObject> ref = go;
    frame();
    EXPECT_FALSE(ref);
}

}  // namespace
