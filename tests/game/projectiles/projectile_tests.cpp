// Contact decisions, sweeps and pool round trips of the projectile damage components.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "game/data/GameController.h"
#include "game/enemies/AnimalController.h"
#include "game/enemies/AnimalPartDetector.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/enemies/PartDetector.h"
#include "game/player/AllGameControllers.h"
#include "game/player/PlayerHealth.h"
#include "game/player/WeaponController.h"
#include "game/stage/EventManager.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/ObjectPool.h"
#include "game/weapons/Bullet_TpsFps.h"
#include "game/weapons/Damage.h"
#include "game/weapons/DamageGernade.h"
#include "game/weapons/Damage_Tps.h"
#include "game/weapons/HitEffectPooling.h"
#include "game/weapons/ObstacleExplosion.h"
#include "tests/support/EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// The tests share one pattern: build the objects, run a frame, then hand the projectile a contact
// made by contactWith and read the health that is left. No object has to fly into another for
// that. The explosion, fuse, pool and tracer tests instead let game time pass with runFor or
// frame.
class ProjectileTest : public ::testing::Test {
protected:
    // The reset comes first, so the systems are installed into an engine that holds nothing from
    // the test before.
    void SetUp() override {
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        engine::SceneManager::install();
        engine::AudioSystem::install();
        engine::Physics::install();
        EventManager::install();
        // With a fixed seed, code that draws random numbers gets the same ones on each run.
        engine::Random::seed(3);
    }
    // The engine is reset while the preferences are still open, so whatever runs during the reset
    // can still reach them.
    void TearDown() override {
        engine::Engine::reset();
        engine::Prefs::close();
    }
    static void frame(float dt = 0.01f) { engine::Engine::get().frame(dt); }
    // Steps the engine in frames of 0.01 s. The 1e-4 taken off s absorbs the rounding that builds
    // up in t, which could otherwise add a frame: runFor(0.3f) gives 30 frames, not 31.
    static void runFor(float s) {
        for (float t = 0; t < s - 1e-4f; t += 0.01f) frame();
    }

    // The started flag is written directly, so no stage start sequence has to run before the
    // player or an animal can be hurt.
    GameSceneController* makeStage() {
        auto* sc = GameObject::create("GameSceneController")->addComponent<GameSceneController>();
        sc->isGameStarted = true;
        return sc;
    }
    // An enemy root tagged "Enemy" with a body collider and a hit zone child.
    CommonEnemyBehaviour* makeEnemy(Vec3 at, float health = 1000) {
        auto* go = GameObject::create("Enemy");
        go->setTag("Enemy");
        go->transform()->setPosition(at);
        go->addComponent<engine::BoxCollider>();
        auto* enemy = go->addComponent<CommonEnemyBehaviour>();
        // Written after addComponent, so it replaces whatever health the component had when it was
        // added. The default of 1000 is far above the damage dealt in these tests, so the enemy
        // survives and the loss can be read as a difference.
        enemy->health = health;
        return enemy;
    }
    // Besides the body and health, a player needs an entry in the controllers registry. The two
    // registry lists get one entry each, so index 0 holds this player's weapon controller in one
    // and its rig in the other.
    GameObject* makePlayer(Vec3 at) {
        auto* player = GameObject::create("Player");
        player->setTag("Player");
        player->transform()->setPosition(at);
        player->addComponent<engine::BoxCollider>();
        player->addComponent<PlayerHealth>();
        auto* wc = player->addComponent<WeaponController>();
        auto* registry = GameObject::create("Controllers")->addComponent<AllGameControllers>();
        registry->allControllers.push_back(engine::Ref<WeaponController>(wc));
        registry->allControllersCameras.push_back(GameObject::create("Rig"));
        return player;
    }
    // D can be a component with a TargetTag list. The settings a test changes afterwards have to
    // be written before its next frame() call, so that the projectile has them from its first
    // update.
    template <class D>
    D* makeProjectile(Vec3 at = Vec3(0)) {
        auto* go = GameObject::create("Projectile");
        go->setTag("Projectile");  // contacts with its own tag are ignored
        go->transform()->setPosition(at);
        go->addComponent<engine::SphereCollider>();
        auto* d = go->addComponent<D>();
        d->TargetTag = {"Enemy", "Player", "ExplosiveObstacles"};
        return d;
    }
    // Builds the contact that physics would report, with one contact point whose normal faces -Z,
    // towards the projectiles placed at z = -1. Positions are not checked here, so a contact can
    // be made between objects that are far apart.
    static engine::Collision contactWith(GameObject* other, Vec3 point = Vec3(0)) {
        engine::Collision c;
        c.gameObject = other;
        c.transform = other->transform();
        c.collider = other->getComponent<engine::Collider>();
        engine::ContactPoint p;
        p.point = point;
        p.normal = Vec3(0, 0, -1);
        c.contacts.push_back(p);
        return c;
    }
};

// One row of the table: enemyLoss is the health an enemy with 1000 loses to a single contact.
struct DamageCase {
    BulletType type;
    bool rocket;
    float enemyLoss;
};

// The rows show three rules: gun bullets take 20, a projectile of type None takes 5, and the
// rocket flag wins over the type, since the same Sniper that took 20 takes 0 as a rocket. The
// enemy tank's bullet does not hurt an enemy at all.
TEST_F(ProjectileTest, DamageContactWithEnemyDependsOnBulletType) {
    const DamageCase cases[] = {
        {BulletType::Sniper, false, 20},  // no gun catalogue: the template's 20 stays
        {BulletType::Pistol, false, 20},
        {BulletType::ShotGun, false, 20},
        {BulletType::None, false, 5},
        {BulletType::Sniper, true, 0},  // a rocket hurts only by its explosion
        {BulletType::EnemyTankBullet, false, 0},
    };
    for (const DamageCase& c : cases) {
        CommonEnemyBehaviour* enemy = makeEnemy(Vec3(0));
        // A contact uses the projectile up, so each row needs its own.
        Damage* d = makeProjectile<Damage>();
        d->bulletType = c.type;
        d->isRocket = c.rocket;
        frame();
        d->onCollisionEnter(contactWith(enemy->gameObject()));
        EXPECT_FLOAT_EQ(1000 - enemy->health, c.enemyLoss) << int(c.type) << " rocket " << c.rocket;
        // Removed at once rather than at some later point, because the next row puts its enemy on
        // the same spot.
        engine::destroyImmediate(enemy->gameObject());
    }
}

// A contact with something tagged "Particle" must leave no trace: the projectile lives on with its
// collider enabled and can still hurt the next thing it meets.
TEST_F(ProjectileTest, DamageIgnoredContactKeepsTheProjectileAlive) {
    auto* particle = GameObject::create("Smoke");
    particle->setTag("Particle");
    particle->addComponent<engine::BoxCollider>();
    Damage* d = makeProjectile<Damage>();
    frame();
    d->onCollisionEnter(contactWith(particle));
    frame();
    ASSERT_TRUE(engine::Ref<Damage>(d));
    EXPECT_TRUE(d->gameObject()->getComponent<engine::Collider>()->enabled());
    // The next real contact still counts and ends it.
    CommonEnemyBehaviour* enemy = makeEnemy(Vec3(0));
    // Taken before the contact, because the raw pointer can't be used once the object is
    // destroyed, while the Ref then turns false.
    engine::Ref<GameObject> projectile(d->gameObject());
    d->onCollisionEnter(contactWith(enemy->gameObject()));
    frame();
    // The bullet type was left at its default here, and the loss is the same 5 that the table
    // above gives for None.
    EXPECT_FLOAT_EQ(enemy->health, 995);
    EXPECT_FALSE(projectile);
}

// HitedActive is off and TimeActive is 100 s, so neither the hit switch nor the timer can explain
// a projectile that is gone one frame after touching the wall. Only the bullet type is left as the
// cause. The wall has no tag, so the rule does not depend on the target list either.
TEST_F(ProjectileTest, RocketAndGrenadeExplodeAtFirstContactEvenWithoutHitActivation) {
    for (BulletType type : {BulletType::RPG, BulletType::Gernade}) {
        auto* wall = GameObject::create("Wall");
        wall->addComponent<engine::BoxCollider>();
        Damage* d = makeProjectile<Damage>();
        d->bulletType = type;
        d->HitedActive = false;
        d->TimeActive = 100;
        engine::Ref<GameObject> projectile(d->gameObject());
        frame();
        d->onCollisionEnter(contactWith(wall));
        frame();
        EXPECT_FALSE(projectile) << int(type);
    }
}

// Damage is counted per collider and not per enemy. The root box and the Arm box both lie within
// the radius of 5, so one explosion takes 200 twice and leaves 600. The enemy 50 units away keeps
// its full 1000. Merging the hits of one enemy would change this result.
TEST_F(ProjectileTest, ExplosionHurtsEachEnemyColliderInRadius) {
    CommonEnemyBehaviour* enemy = makeEnemy(Vec3(1, 0, 0));
    auto* part = GameObject::create("Arm");
    part->transform()->setParent(enemy->transform(), false);
    part->addComponent<engine::BoxCollider>();
    CommonEnemyBehaviour* far = makeEnemy(Vec3(50, 0, 0));
    Damage* d = makeProjectile<Damage>();
    d->Explosive = true;
    d->ExplosionRadius = 5;
    d->isRocket = true;
    frame();
    // Sets the explosion off directly, so no contact damage mixes into the result.
    d->Active();
    runFor(0.2f);
    EXPECT_FLOAT_EQ(enemy->health, 1000 - 2 * 200);
    EXPECT_FLOAT_EQ(far->health, 1000);
}

TEST_F(ProjectileTest, EnemyBulletsHurtOnlyTheCurrentPlayer) {
    GameSceneController* stage = makeStage();
    GameObject* player = makePlayer(Vec3(0));
    frame();
    Damage* d = makeProjectile<Damage>(Vec3(0, 0, -1));
    d->isEnemyBullet = true;
    d->bulletType = BulletType::EnemyTankBullet;
    // The class is itself called Damage, so a plain d->Damage would name the class and not the
    // inherited field. The field has to be reached through DamageBase. Damage_Tps has no such
    // clash, as the plain tps->Damage below shows. The 40 set here does not reach the player: this
    // bullet type costs 0.3.
    d->Damage::DamageBase::Damage = 40;
    frame();
    d->onCollisionEnter(contactWith(player));
    EXPECT_NEAR(stage->PlayerHealth, 100 - 0.3f, 1e-4);

    Damage_Tps* tps = makeProjectile<Damage_Tps>(Vec3(0, 0, -1));
    tps->isEnemyBullet = true;
    tps->bulletType = BulletType::MachineGun;
    tps->Damage = 7;
    frame();
    tps->onCollisionEnter(contactWith(player));
    EXPECT_NEAR(stage->PlayerHealth, 100 - 7.3f, 1e-4);
}

// The zone has no tag from the target list, so the bullet can't know it as an enemy by tag. The
// damage has to travel through the PartDetector to the enemyController it points to. With partName
// "body" the 33 arrives unchanged, leaving 967.
TEST_F(ProjectileTest, PooledBulletHandsDamageToAnUntaggedHitZone) {
    CommonEnemyBehaviour* enemy = makeEnemy(Vec3(0));
    auto* head = GameObject::create("HeadZone");
    head->transform()->setParent(enemy->transform(), false);
    head->addComponent<engine::SphereCollider>();
    auto* zone = head->addComponent<PartDetector>();
    zone->partName = "body";
    zone->enemyController = enemy;
    Damage_Tps* tps = makeProjectile<Damage_Tps>(Vec3(0, 0, -1));
    tps->bulletType = BulletType::tps_ak47;
    tps->isDecalsNeeded = false;
    tps->Damage = 33;
    frame();
    tps->onCollisionEnter(contactWith(head));
    EXPECT_FLOAT_EQ(enemy->health, 1000 - 33);
    // A pooled projectile is switched off and kept, unlike Damage, whose object is destroyed after
    // a hit.
    EXPECT_FALSE(tps->gameObject()->activeSelf());  // back to the pool
}

// Two pistol contacts are needed to destroy an obstacle: it still stands after shot 0 and is gone
// after shot 1. One rocket contact is enough by itself.
TEST_F(ProjectileTest, ObstacleTakesFiftyPerBulletAndThreeHundredPerRocket) {
    auto makeObstacle = [] {
        auto* go = GameObject::create("Barrel");
        go->setTag("ExplosiveObstacles");
        go->addComponent<engine::BoxCollider>();
        return go->addComponent<ObstacleExplosion>();
    };
    ObstacleExplosion* barrel = makeObstacle();
    for (int shot = 0; shot < 2; ++shot) {
        // The barrel is kept between the shots so that its losses add up, but each shot needs a
        // new bullet, since the first goes back to its pool on contact.
        Damage_Tps* tps = makeProjectile<Damage_Tps>(Vec3(0, 0, -1));
        tps->bulletType = BulletType::Pistol;
        tps->isDecalsNeeded = false;
        frame();
        tps->onCollisionEnter(contactWith(barrel->gameObject()));
        EXPECT_EQ(barrel->destroyed, shot == 1) << "shot " << shot;
    }
    barrel->setDamage(50);  // ignored once destroyed
    EXPECT_FLOAT_EQ(barrel->health, 0);

    // A fresh obstacle, so the rocket gets no help from earlier bullets. Here a rocket's contact
    // does harm, whereas an enemy loses nothing to it before the explosion.
    ObstacleExplosion* crate = makeObstacle();
    Damage* rocket = makeProjectile<Damage>(Vec3(0, 0, -1));
    rocket->isRocket = true;
    frame();
    rocket->onCollisionEnter(contactWith(crate->gameObject()));
    EXPECT_TRUE(crate->destroyed);
}

// A grenade left alone explodes about 7 s after it appears: no harm at 6.9 s, 200 lost by 7.2 s. A
// contact shortens that to about 1 s, between 0.9 s and 1.2 s.
TEST_F(ProjectileTest, GrenadeFuseAndContactDelay) {
    CommonEnemyBehaviour* enemy = makeEnemy(Vec3(2, 0, 0));
    DamageGernade* g = makeProjectile<DamageGernade>();
    g->Explosive = true;
    g->ExplosionRadius = 5;
    frame();
    runFor(6.9f);
    EXPECT_FLOAT_EQ(enemy->health, 1000);
    runFor(0.3f);
    EXPECT_FLOAT_EQ(enemy->health, 800);

    // Placed 40 units away so that the two grenades, each with a radius of 5, can't reach the
    // other's enemy.
    CommonEnemyBehaviour* second = makeEnemy(Vec3(40, 0, 0));
    DamageGernade* g2 = makeProjectile<DamageGernade>(Vec3(42, 0, 0));
    g2->Explosive = true;
    g2->ExplosionRadius = 5;
    frame();
    auto* ground = GameObject::create("Ground");
    ground->addComponent<engine::BoxCollider>();
    g2->onCollisionEnter(contactWith(ground));
    g2->onCollisionEnter(contactWith(ground));  // only the first contact sets the delay
    runFor(0.9f);
    EXPECT_FLOAT_EQ(second->health, 1000);
    runFor(0.3f);
    EXPECT_FLOAT_EQ(second->health, 800);
    // These 7 s carry the second grenade past the time its own fuse would have run out. A fuse
    // that still fired after the contact explosion would take the health to 600.
    runFor(7);
    EXPECT_FLOAT_EQ(second->health, 800);  // once only
}

// An object that comes from a pool is used many times, so a timer from an earlier use must not end
// a later one, and position, speed and the collision flag must be cleared on return.
TEST_F(ProjectileTest, PooledBulletAndHitEffectReturnOnceAndReset) {
    auto* fx = GameObject::create("EnemyHitEffect_Pool");
    auto* effect = fx->addComponent<HitEffectPooling>();
    effect->lifeTime = 0.5f;
    // Shown and given back at once (as the pool does when it makes copies), then used again.
    fx->setActive(false);
    runFor(0.3f);
    fx->transform()->setPosition(Vec3(5, 0, 0));
    fx->setActive(true);
    // Now 0.6 s have passed since the first showing but only 0.3 s since the second. With a
    // lifeTime of 0.5 s, a timer left over from the first would already have hidden the effect.
    runFor(0.3f);
    EXPECT_TRUE(fx->activeSelf());  // the first showing's return did not take it back
    // This makes 0.6 s since the second showing, so its own timer has run out.
    runFor(0.3f);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(fx->transform()->position(), Vec3(0));

    Damage_Tps* tps = makeProjectile<Damage_Tps>(Vec3(3, 3, 3));
    auto* body = tps->gameObject()->addComponent<engine::Rigidbody>();
    body->setUseGravity(false);
    // The bullet flies through empty space with nothing to hit, so it is its life time of about 4
    // s that sends it back.
    body->setVelocity(Vec3(0, 0, 10));
    frame();
    runFor(4.05f);
    EXPECT_FALSE(tps->gameObject()->activeSelf());
    EXPECT_EQ(body->velocity(), Vec3(0));
    EXPECT_EQ(tps->gameObject()->transform()->position(), Vec3(0));
    EXPECT_FALSE(tps->isCollided);
}

// A mark left on something that goes away (a spent case that expires, a holder switched off)
// goes back to its pool instead of dying with it or staying out for good.
TEST_F(ProjectileTest, AMarkWhoseHolderGoesAwayGoesBackToItsPool) {
    // The template below names its component only by the string "HitEffectPooling", so the class
    // must be registered before a copy can be built.
    engine::registerClass<HitEffectPooling>();
    auto mark = std::make_shared<engine::Template>();
    mark->path = mark->name = "MetalDecalPool";
    // A lifeTime of 4 s is far more than the 0.5 s the mark is shown, so a return seen below comes
    // from losing the holder and not from the timer running out.
    mark->data = std::make_shared<const engine::Json>(engine::Json{
        {"name", "MetalDecalPool"},
        {"components",
         engine::Json::array({{{"type", "HitEffectPooling"}, {"fields", {{"lifeTime", 4}}}}})}});
    auto* pool = GameObject::create("Pool")->addComponent<ObjectPool>();
    ObjectPool::ObjectPoolEntry entry;
    entry.Prefab = mark;
    // One copy is enough, and it makes the check below exact: the object the pool gives out must
    // be the very one that was shown.
    entry.Count = 1;
    pool->Entries.push_back(entry);
    frame();
    struct Case {
        const char* what;
        bool destroyed;
    };
    for (const Case& c : {Case{"destroyed", true}, Case{"switched off", false}}) {
        SCOPED_TRACE(c.what);
        GameObject* shown = pool->GetObjectForType("MetalDecalPool", true);
        ASSERT_NE(shown, nullptr);
        // If the mark were destroyed with its holder, this Ref would turn false and the test could
        // report it without using a dead pointer.
        engine::Ref<GameObject> copy(shown);
        auto* holder = GameObject::create("Shell");
        shown->transform()->setParent(holder->transform(), true);
        shown->setActive(true);
        runFor(0.5f);
        if (c.destroyed)
            engine::destroy(holder);
        else
            holder->setActive(false);
        frame();
        ASSERT_TRUE(copy) << "the mark died with what it sat on";
        EXPECT_FALSE(copy->activeSelf());
        // Being switched off is not proof of a return, since a lost mark could be off as well.
        // Taking it out again shows that the pool really holds it.
        EXPECT_EQ(pool->GetObjectForType("MetalDecalPool", true), copy.get())
            << "not back in its pool";
        if (!c.destroyed) engine::destroy(holder);
        // Both passes share the pool, so the copy taken out by the check is freed from its parent
        // and put back. Otherwise the second pass would find the pool empty.
        copy->transform()->setParent(nullptr, true);
        pool->PoolObject(copy.get());
    }
}

// An animal can be hurt by its own body or through a zone that points to it, and both come off the
// same health: 1000 - 20 = 980 for the pistol on the body, then 980 - 5 = 975 for type None on the
// untagged head zone.
TEST_F(ProjectileTest, PlayerProjectileHurtsAnimalBodyAndZone) {
    makeStage();
    auto* animalGo = GameObject::create("Animal");
    animalGo->setTag("Enemy");
    animalGo->addComponent<engine::BoxCollider>();
    auto* animal = animalGo->addComponent<AnimalController>();
    animal->health = 1000;
    auto* zoneGo = GameObject::create("AnimalHead");
    zoneGo->transform()->setParent(animalGo->transform(), false);
    zoneGo->addComponent<engine::SphereCollider>();
    auto* zone = zoneGo->addComponent<AnimalPartDetector>();
    zone->partName = "Head";
    zone->animalController = animal;
    frame();
    Damage* d = makeProjectile<Damage>();
    d->bulletType = BulletType::Pistol;
    frame();
    d->onCollisionEnter(contactWith(animalGo));
    EXPECT_FLOAT_EQ(animal->health, 980);
    Damage* d2 = makeProjectile<Damage>();
    d2->bulletType = BulletType::None;
    frame();
    d2->onCollisionEnter(contactWith(zoneGo));
    EXPECT_FLOAT_EQ(animal->health, 975);
}

// The fast tracer flies on to the wall 10 m ahead through what stands in its way but stops no
// round: a zone one walks through, another round in flight, a walking controller's capsule
// (the body inside is what it strikes).
TEST_F(ProjectileTest, TheTracerStopsAtTheFirstSolidThatIsNoRound) {
    struct Case {
        const char* between;
        // A stop lies on the near face of what was hit: the wall's centre is at 10 and its face at
        // 9.5, the crate's are at 5 and 4.5. The controller's inner box is 0.8 wide, giving 5 -
        // 0.4 = 4.6, while its capsule of radius 1 would have given 4.
        float stopsAt;  // z of the stop
    };
    for (const Case& c : {Case{"nothing", 9.5f}, Case{"zone", 9.5f}, Case{"round", 9.5f},
                          Case{"controller", 4.6f}, Case{"crate", 4.5f}}) {
        SCOPED_TRACE(c.between);
        // Starts the scene afresh for each case, so the wall and the obstacle of the case before
        // can't stop this tracer.
        TearDown();
        SetUp();
        auto* wall = GameObject::create("Wall");
        wall->transform()->setPosition(Vec3(0, 0, 10));
        wall->addComponent<engine::BoxCollider>();
        const std::string what = c.between;
        // In the "nothing" and "round" cases this object stays without a collider. The round is a
        // projectile of its own, with a sphere collider that would block the path if rounds
        // counted.
        auto* mid = GameObject::create("Between");
        mid->transform()->setPosition(Vec3(0, 0, 5));
        if (what == "zone") mid->addComponent<engine::BoxCollider>()->setIsTrigger(true);
        if (what == "round") makeProjectile<Damage_Tps>(Vec3(0, 0, 5));
        if (what == "crate") mid->addComponent<engine::BoxCollider>();
        if (what == "controller") {
            auto* cc = mid->addComponent<engine::CharacterController>();
            cc->setRadius(1);
            mid->addComponent<engine::BoxCollider>()->setSize(Vec3(0.8f));
        }
        frame();
        auto* go = GameObject::create("Tracer");
        // Kept off until speed is set, so the component is first enabled with its final speed.
        go->setActive(false);
        auto* tracer = go->addComponent<Bullet_TpsFps>();
        tracer->speed = 300;
        go->setActive(true);
        // At 300 units a second a frame covers 3, so the tracer would step from 3 to 6 and jump
        // over the crate if only its end points were tested. The wall is reached in the fourth
        // frame, and the limit of ten ends the loop if nothing is ever hit.
        for (int i = 0; i < 10 && !tracer->hasHit; ++i) frame();
        ASSERT_TRUE(tracer->hasHit);
        EXPECT_NEAR(go->transform()->position().z, c.stopsAt, 0.05f);
    }
}

}  // namespace
