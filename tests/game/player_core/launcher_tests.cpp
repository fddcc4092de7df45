/*
 * Fires a WeaponLauncher frame by frame and checks what leaves it: timing, reloads, barrels,
 * spread, damage, aim, target lock and the choice between twin guns. Shots take their bullets from
 * an ObjectPool filled in SetUp, and active Damage_Tps components count as the bullets in flight.
 * Tests that look at one new shot therefore hide the earlier bullets first, and wait some frames
 * for the fire gate to open.
 */
#include <set>
#include <vector>

#include "PlayerCoreFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/data/GameController.h"
#include "game/player/AllGameControllers.h"
#include "game/player/WeaponController.h"
#include "game/player/WeaponLauncher.h"
#include "game/stage/ObjectPool.h"
#include "game/weapons/Damage_Tps.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// A gun at the origin facing +Z, firing pooled bullets that carry Damage_Tps (20 damage).
class LauncherTest : public PlayerCoreTest {
protected:
    void SetUp() override {
        PlayerCoreTest::SetUp();
        engine::Physics::install();
        engine::AudioSystem::install();
        // The bullet template names its component by string, so the class is registered before
        // bullets are built from it.
        engine::registerClass<Damage_Tps>();
        // A fixed seed makes the spread and the random gun choice repeat from run to run.
        engine::Random::seed(7);
        GameObject* poolHost = make("Pool");
        auto* pool = poolHost->addComponent<ObjectPool>();
        ObjectPool::ObjectPoolEntry entry;
        entry.Prefab =
            templateOf("Bullet_Machine_Pooling", engine::Json::array({{{"type", "Damage_Tps"}}}));
        pool->Entries.push_back(entry);
        tank = make("Tank");
        gun = make("Gun", Vec3(0), tank);
        launcher = gun->addComponent<WeaponLauncher>();
        launcher->Missile = templateOf("Missile");
        frames(1);
    }

    // Finds active objects only, which is why deactivating a bullet takes it out of the count.
    std::vector<Damage_Tps*> bullets() const { return engine::findObjectsOfType<Damage_Tps>(); }
    std::vector<GameObject*> named(const std::string& name) const {
        std::vector<GameObject*> out;
        engine::Engine::get().forEachActive([&](GameObject* go) {
            if (go->name() == name) out.push_back(go);
            // Returning true keeps the walk going, so every match is collected and not just the
            // first.
            return true;
        });
        return out;
    }
    // Fire held for `seconds` at 60 frames a second; the times of the shots that left.
    std::vector<float> hold(float seconds) {
        std::vector<float> shots;
        float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            engine::Engine::get().frame(1.f / 60.f);
            float gate = launcher->nextFireTime;  // moves only when a shot leaves
            launcher->Shoot(0);
            if (launcher->nextFireTime != gate) shots.push_back(engine::Time::time());
        }
        return shots;
    }

    GameObject* tank = nullptr;
    GameObject* gun = nullptr;
    WeaponLauncher* launcher = nullptr;
};

TEST_F(LauncherTest, FireRateGatesHeldFire) {
    struct Case {
        float fireRate;
        float minGap;
    };
    // Twice FireRate has to pass between shots: 0.1 gives 0.2 s and 0.25 gives 0.5 s. The extra
    // 0.02 allows for one frame of 0.017 s, since a shot can only leave on a frame.
    for (const Case& c : {Case{0.1f, 0.2f}, Case{0.25f, 0.5f}}) {
        launcher->FireRate = c.fireRate;
        // Endless ammunition keeps reload pauses out of the measured gaps.
        launcher->InfinityAmmo = true;
        std::vector<float> shots = hold(2);
        ASSERT_GT(shots.size(), 2u);
        for (size_t i = 1; i < shots.size(); ++i) {
            EXPECT_GT(shots[i] - shots[i - 1], c.minGap) << c.fireRate;
            EXPECT_LT(shots[i] - shots[i - 1], c.minGap + 0.02f) << c.fireRate;
        }
    }
    launcher->FireRate = 0;
    // Half a second at 60 frames a second is 30 frames, and with no gate each one fires.
    EXPECT_EQ(hold(0.5f).size(), 30u);  // every frame
}

TEST_F(LauncherTest, EmptyMagazineReloadsThenFiresAFullOne) {
    launcher->FireRate = 0;
    // The single round goes with shot 0, and a reload of 1 s follows. Shots 1 to 10 then leave on
    // consecutive frames, and shot 11 waits for the second reload. Two reloads and ten shots take
    // about 2.2 s, so holding for 2.5 s is enough.
    launcher->Ammo = 1;
    std::vector<float> shots = hold(2.5f);
    ASSERT_GE(shots.size(), 12u);
    EXPECT_NEAR(shots[1] - shots[0], 1, 0.05f);  // the reload
    for (size_t i = 2; i <= 10; ++i) EXPECT_NEAR(shots[i] - shots[i - 1], 1.f / 60.f, 1e-3f);
    EXPECT_NEAR(shots[11] - shots[10], 1, 0.05f);  // ten, then the next reload
}

TEST_F(LauncherTest, FlashAlternatesBarrelsWhileBulletsLeaveTheFirst) {
    GameObject* left = make("Left", Vec3(-1, 0, 0), gun);
    GameObject* right = make("Right", Vec3(1, 0, 0), gun);
    launcher->MissileOuter = {left->transform(), right->transform()};
    launcher->Muzzle = templateOf("Flash");
    launcher->FireRate = 0;
    launcher->InfinityAmmo = true;
    // Three frames with no gate make three shots: the flash goes left, right, left.
    hold(3.f / 60.f);
    std::vector<GameObject*> flashes = named("Flash(Clone)");
    ASSERT_EQ(flashes.size(), 3u);
    int atLeft = 0;
    for (GameObject* f : flashes) {
        float x = f->transform()->position().x;
        EXPECT_NEAR(std::abs(x), 1, 1e-4);
        if (x < 0) ++atLeft;
        // Each flash is parked on the barrel that fires next.
        EXPECT_EQ(f->transform()->parent(), (x < 0 ? right : left)->transform());
    }
    EXPECT_EQ(atLeft, 2);  // left, right, left
    ASSERT_EQ(bullets().size(), 3u);
    // Bullets don't follow the alternation; all three start at the first entry of MissileOuter, x
    // = -1.
    for (Damage_Tps* b : bullets()) EXPECT_NEAR(b->transform()->position().x, -1, 1e-4);
}

TEST_F(LauncherTest, SeveralBulletsEachWithItsSpreadAndOneSound) {
    launcher->NumBullet = 3;
    launcher->SoundGun = {std::make_shared<engine::AudioClip>("shot", 0.2f)};
    // Half a second goes by so that the fire gate is open and the one Shoot call counts.
    frames(30);
    launcher->Shoot(0);
    std::vector<Damage_Tps*> shot = bullets();
    ASSERT_EQ(shot.size(), 3u);
    std::set<float> xs;
    for (Damage_Tps* b : shot) {
        Vec3 f = b->transform()->forward();
        EXPECT_GT(f.z, 0.999f);
        // The sideways spread stays within 0.01 for a unit forward vector, with a little room for
        // rounding.
        EXPECT_LE(std::abs(f.x), 0.0101f);
        xs.insert(f.x);
    }
    // Three different values show that the spread is drawn anew for each bullet and not once per
    // shot.
    EXPECT_EQ(xs.size(), 3u);
    EXPECT_EQ(launcher->audio->oneShotCount(), 1);
    EXPECT_EQ(launcher->Ammo, 9);  // one shot of the magazine
}

TEST_F(LauncherTest, DamageAboveZeroReplacesTheBulletsOwnAndOwnerIsTheRoot) {
    struct Case {
        float damage;
        float expected;
    };
    // A positive value wins even when it is smaller than the bullet's own: 0.6 replaces 20. Zero
    // means "keep the bullet's damage", so that row expects 20.
    for (const Case& c : {Case{0.6f, 0.6f}, Case{0, 20}, Case{8, 8}}) {
        for (Damage_Tps* b : bullets()) b->gameObject()->setActive(false);
        frames(30);
        launcher->Shoot(c.damage);
        std::vector<Damage_Tps*> shot = bullets();
        ASSERT_EQ(shot.size(), 1u);
        EXPECT_FLOAT_EQ(shot[0]->Damage, c.expected) << c.damage;
        // The owner is the top of the gun's hierarchy, the tank, not the gun that fired.
        EXPECT_EQ(shot[0]->Owner.get(), tank);
        // The pool may hand out this same bullet again; without the restore, the zero row could
        // read the 0.6 left by the row before.
        shot[0]->Damage = 20;  // as the pool's copy came
    }
}

TEST_F(LauncherTest, EnemyGunAimsAtTheCurrentController) {
    GameObject* player = make("Player", Vec3(30, 0, 0));
    auto* controller = player->addComponent<WeaponController>();
    GameObject* host = make("Registry");
    // The registry is filled while inactive and then switched on, so it wakes with both lists
    // complete.
    host->setActive(false);
    auto* registry = host->addComponent<AllGameControllers>();
    registry->allControllers.emplace_back(controller);
    registry->allControllersCameras.emplace_back(make("Rig"));
    host->setActive(true);
    launcher->isDestructionWeapon = true;
    frames(30);
    launcher->Shoot(0);
    ASSERT_EQ(bullets().size(), 1u);
    Vec3 f = bullets()[0]->transform()->forward();
    // The gun faces +Z and the player stands along +X, so a forward near +X shows that the shot
    // was turned to the player.
    EXPECT_GT(f.x, 0.99f);
    EXPECT_EQ(launcher->playerTransform.get(), player->transform());
    // With an aim point (the chest, above cover) the shot goes there, not at the feet.
    GameObject* chest = make("Chest", Vec3(30, 30, 0));
    controller->targetPoint = chest->transform();
    bullets()[0]->gameObject()->setActive(false);
    frames(30);
    launcher->Shoot(0);
    ASSERT_EQ(bullets().size(), 1u);
    Vec3 up = bullets()[0]->transform()->forward();
    // From the origin to (30, 30, 0) is 45 degrees up, so x and y are both 0.707; the tolerance
    // leaves room for the spread.
    EXPECT_NEAR(up.x, 0.707f, 0.02f);
    EXPECT_NEAR(up.y, 0.707f, 0.02f);
}

TEST_F(LauncherTest, CrosshairWithNothingBehindFliesAlongTheGun) {
    // The scene holds no collider that the crosshair could point at, so the shot has to fall back
    // to the gun's own direction, +Z.
    GameObject* cross = make("Crosshair", Vec3(400, 300, 0));
    launcher->canaim = true;
    launcher->aim = cross;
    frames(30);
    launcher->Shoot(0);
    ASSERT_EQ(bullets().size(), 1u);
    EXPECT_GT(bullets()[0]->transform()->forward().z, 0.999f);
}

TEST_F(LauncherTest, ContentGapsNeverCrash) {
    engine::test::LogCapture log;
    launcher->FireRate = 0;
    launcher->InfinityAmmo = true;
    launcher->Shell = templateOf("Shell");
    GameObject* a = make("A", Vec3(0, 0, 1), gun);
    GameObject* b = make("B", Vec3(0, 0, 2), gun);
    launcher->MissileOuter = {a->transform(), b->transform()};
    // Two barrels share one shell outlet, so the barrel index can't be used on this list
    // unchecked; three shots still have to eject three shells.
    launcher->ShellOuter = {a->transform()};  // shorter than the barrels
    hold(3.f / 60.f);
    EXPECT_EQ(named("Shell(Clone)").size(), 3u);

    launcher->MissileOuter.clear();  // no barrel: from the gun itself
    hold(1.f / 60.f);
    // An unknown pool name has to be reported in the log, by name, and not end in a crash.
    launcher->bulletName = "NoSuchPool";
    hold(1.f / 60.f);
    EXPECT_TRUE(log.contains("NoSuchPool"));
}

TEST_F(LauncherTest, LocksTheNearestTargetInConeAndRange) {
    auto enemyAt = [&](const char* name, Vec3 at) {
        GameObject* e = make(name, at);
        e->setTag("Enemy");
        return e;
    };
    // cos 0.9 at 150, cos 0.7 at 100, cos 0.9 at 250
    GameObject* good = enemyAt("Good", Vec3(150 * 0.43589f, 0, 150 * 0.9f));
    enemyAt("Wide", Vec3(100 * 0.71414f, 0, 100 * 0.7f));
    enemyAt("Far", Vec3(-250 * 0.43589f, 0, 250 * 0.9f));
    launcher->Seeker = true;
    frames(30);
    EXPECT_EQ(launcher->target.get(), nullptr);  // within 2 s of the start's lock time
    // 30 + 120 frames are 2.5 s, past the two-second wait before a lock.
    frames(120);
    EXPECT_EQ(launcher->target.get(), good);

    // Unlocking starts the wait again: after 60 frames (1 s) there is no target, and after 130
    // (about 2.2 s) the same enemy is locked.
    launcher->Unlock();
    frames(60);
    EXPECT_EQ(launcher->target.get(), nullptr);
    frames(70);
    EXPECT_EQ(launcher->target.get(), good);
}

TEST_F(LauncherTest, TwinGunsTakeTurnsAtRandom) {
    GameObject* host = make("Vehicle");
    auto* controller = host->addComponent<WeaponController>();
    // With this set, a request for slot 1 is answered by slot 1 or slot 2 at random.
    controller->doubleMachine = true;
    std::vector<WeaponLauncher*> slots;
    for (int i = 0; i < 3; ++i) {
        GameObject* g = make("Slot" + std::to_string(i), Vec3(0), host);
        auto* l = g->addComponent<WeaponLauncher>();
        l->InfinityAmmo = true;
        l->FireRate = 0;
        slots.push_back(l);
        controller->WeaponLists.emplace_back(g);
    }
    std::set<int> used;
    // Forty draws make it all but certain that both guns turn up.
    for (int i = 0; i < 40; ++i) {
        frames(1);
        controller->LaunchWeapon(1);
        used.insert(controller->CurrentWeapon);
    }
    EXPECT_EQ(used, (std::set<int>{1, 2}));
    // Slot 0 takes no part in the draw: asking for it selects it.
    controller->LaunchWeapon(0);
    EXPECT_EQ(controller->CurrentWeapon, 0);
}

}  // namespace
