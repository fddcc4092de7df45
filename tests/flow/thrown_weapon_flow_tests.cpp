// The soldier's hand-thrown and placed weapons on the shipped gameplay scene, taken up by the
// HUD's weapon-change button and worked by its Fire button: the remote charge is placed on the
// enemy in front, stays stuck to him and goes off at the next Fire; the fire bottle is thrown
// and burns the enemy it lands by, and the next bottle comes from the reserve.
#include "engine/physics/Rigidbody.h"
#include "game/weapons/molotov.h"
#include "game/weapons/remoter.h"
#include "tests/flow/ArsenalFlowKit.h"

namespace {

constexpr int kRemoteCharge = 8, kFireBottle = 20;

class ThrownFlow : public ArsenalFlow {
protected:
    void SetUp() override {
        ArsenalFlow::SetUp();
        for (int id : {kRemoteCharge, kFireBottle})
            engine::Prefs::setInt("GunUnlocked" + std::to_string(id), 1);
    }
    // A stage in play, the soldier facing a still enemy who outlives what follows.
    EnemySoldier* facingAnEnemy(float distance) {
        playStage();
        run(1);
        engine::GameObject* enemy = stillEnemy();
        EXPECT_NE(enemy, nullptr);
        if (!enemy) return nullptr;
        auto* e = enemy->getComponent<EnemySoldier>();
        e->health = 5000;
        stage()->PlayerHealth = 100000;
        standOff(enemy, distance);
        return e;
    }
    // Fire held for the press of a finger while the look stays on him.
    void tapFire(engine::GameObject* enemy) {
        ASSERT_TRUE(engine::UiDriver::press(kFire));
        for (int i = 0; i < 6; ++i) {
            aimAtBody(enemy);
            frame();
        }
        engine::UiDriver::release();
        frame();
    }
};

TEST_F(ThrownFlow, TheRemoteChargeIsStuckOnTheEnemyAndGoesOffAtTheNextFire) {
    EnemySoldier* e = facingAnEnemy(2);
    ASSERT_NE(e, nullptr);
    engine::GameObject* enemy = e->gameObject();
    takeUp(kRemoteCharge);
    if (HasFatalFailure()) return;
    auto* placer = selector()->Weapons[kRemoteCharge]->getComponent<remoter>();
    ASSERT_NE(placer, nullptr);
    const int reserve = placer->ammo;
    const float before = e->health;

    tapFire(enemy);
    run(0.8f);  // the placing clip
    engine::GameObject* charge = engine::GameObject::find("RemoteBomb(Clone)");
    ASSERT_NE(charge, nullptr) << "nothing was placed";
    ASSERT_TRUE(placer->bombready);
    EXPECT_EQ(charge->transform()->root(), enemy->transform()) << "the charge is not on him";
    EXPECT_EQ(charge->getComponent<engine::Rigidbody>(), nullptr);
    // Stuck: it keeps its place on him while time goes by.
    const engine::Vec3 onHim = charge->transform()->position() - enemy->transform()->position();
    run(1);
    ASSERT_NE(engine::GameObject::find("RemoteBomb(Clone)"), nullptr);
    const engine::Vec3 later = charge->transform()->position() - enemy->transform()->position();
    EXPECT_LT(glm::distance(onHim, later), 0.05f) << "it slid off";
    EXPECT_EQ(e->health, before) << "it went off before the button";

    tapFire(enemy);  // the detonator
    run(0.5f);
    EXPECT_EQ(e->health, before) << "no delay before the blast";
    for (int i = 0; i < 60 && e->health >= before; ++i) frame();
    EXPECT_LE(e->health, before - 200) << "the blast missed him";
    run(1);
    EXPECT_EQ(engine::GameObject::find("RemoteBomb(Clone)"), nullptr)
        << "the charge outlived its blast";
    // The next charge comes from the reserve.
    EXPECT_EQ(placer->currentammo, 1);
    EXPECT_EQ(placer->ammo, reserve - 1);
    EXPECT_EQ(log.count(engine::LogType::Error) + log.count(engine::LogType::Exception), 0);
}

TEST_F(ThrownFlow, TheFireBottleBurnsTheEnemyItLandsByAndTheNextComesFromTheReserve) {
    EnemySoldier* e = facingAnEnemy(5);
    ASSERT_NE(e, nullptr);
    engine::GameObject* enemy = e->gameObject();
    takeUp(kFireBottle);
    if (HasFatalFailure()) return;
    auto* bottle = selector()->Weapons[kFireBottle]->getComponent<molotov>();
    ASSERT_NE(bottle, nullptr);
    ASSERT_EQ(bottle->currentammo, 1);
    const int reserve = bottle->ammo;
    const float before = e->health;
    tapFire(enemy);
    for (int i = 0; i < 4 * 60 && e->health >= before; ++i) {
        aimAtBody(enemy);
        frame();
    }
    EXPECT_LE(e->health, before - 200) << "the bottle never burned him";
    run(2);
    EXPECT_EQ(bottle->currentammo, 1) << "no next bottle in the hand";
    EXPECT_EQ(bottle->ammo, reserve - 1);
    EXPECT_EQ(log.count(engine::LogType::Error) + log.count(engine::LogType::Exception), 0);
}

}  // namespace
