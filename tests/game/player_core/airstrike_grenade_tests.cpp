/*
 * Drives the air strike controller and the grenade thrower through a running engine and checks
 * what they leave behind. The strike tests share the GameController singleton and the stored
 * strike count, call ShowAirstrike, then step frames up to a chosen engine time to see its spacing
 * and delayed log lines. The grenade tests throw once and look the spawned clone up by name.
 */
#include "PlayerCoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/player/AirStrikeController.h"
#include "game/player/GernadeThrow.h"

using engine::GameObject;
using engine::Vec3;

// The scene's ammunition bridge as the strike sees it: by name, with its strike switch.
class WeaponAmmoManagerCS : public engine::Behaviour {
public:
    int poisons = 0;
    // Counts the calls, so a test can tell a strike that went through from one that was refused.
    void enablePoison() { ++poisons; }
    static void bind(engine::ClassInfo<WeaponAmmoManagerCS>& c) {
        c.method("enablePoison", &WeaponAmmoManagerCS::enablePoison);
    }
};

namespace {

class AirStrikeTest : public PlayerCoreTest {
protected:
    // The stored count is set to 3 and the store manager is in place before the strike controller
    // is created; the tests count down from that 3.
    void SetUp() override {
        PlayerCoreTest::SetUp();
        GameObject* wallet = make("Wallet");
        GameController::Instance()->storeManager = wallet->addComponent<StoreManager>();
        engine::Prefs::setInt("AirStrikeCount", 3);
        bridge = make("Bridge")->addComponent<WeaponAmmoManagerCS>();
        strike = make("Organiser")->addComponent<AirStrikeController>();
        frames(1, 0.1f);
    }
    // The target is an absolute engine time, not a duration; a time already reached steps no
    // frame. The small tolerance keeps rounding in the summed 0.05 s steps from costing an extra
    // frame.
    void runTo(float t) {
        while (engine::Time::time() < t - 1e-4f) engine::Engine::get().frame(0.05f);
    }
    int strikes() const { return engine::Prefs::getInt("AirStrikeCount", 0); }

    WeaponAmmoManagerCS* bridge = nullptr;
    AirStrikeController* strike = nullptr;
};

TEST_F(AirStrikeTest, WakingFillsTheSlot) {
    EXPECT_EQ(GameController::Instance()->airStrikeController.get(), strike);
}

TEST_F(AirStrikeTest, StrikesAreAtLeastTwoSecondsApart) {
    engine::test::LogCapture log;
    strike->ShowAirstrike();
    EXPECT_EQ(strikes(), 2);
    runTo(1.1f);
    strike->ShowAirstrike();
    EXPECT_EQ(strikes(), 2);
    EXPECT_EQ(bridge->poisons, 1);
    EXPECT_TRUE(log.hasLine("AirStrike ::  returned already effected"));
    runTo(2.2f);
    strike->ShowAirstrike();
    EXPECT_EQ(strikes(), 1);
    // No frame has run since the call, so the switch is thrown inside ShowAirstrike itself.
    EXPECT_EQ(bridge->poisons, 2);
}

TEST_F(AirStrikeTest, WithoutTheStrikeObjectNothingIsSpent) {
    bridge->gameObject()->setActive(false);
    strike->ShowAirstrike();
    EXPECT_EQ(strikes(), 3);
    runTo(2);
    // The count alone would not show an effect still scheduled, so the pending call is checked
    // too.
    EXPECT_FALSE(strike->isInvoking("EffectEnemies"));
}

TEST_F(AirStrikeTest, ListsTheEnemiesASecondAfterItsEffect) {
    engine::test::LogCapture log;
    float at = engine::Time::time();
    strike->ShowAirstrike();
    // The checks at 1.4 s and 1.6 s bracket the listing, which comes about 1.5 s after the call.
    runTo(at + 1.4f);
    EXPECT_FALSE(log.contains("enemyLists .count"));
    runTo(at + 1.6f);
    EXPECT_TRUE(log.hasLine("enemyLists .count 0"));

    make("Soldier")->setTag("Enemy");
    make("Tank")->setTag("Enemy");
    log.clear();
    // Past the two-second spacing, or the second strike would be refused. Its listing is due near
    // 4.0 s, before the check at 4.5 s.
    runTo(at + 2.5f);
    strike->ShowAirstrike();
    runTo(at + 4.5f);
    EXPECT_TRUE(log.hasLine("enemyLists .count 2"));
    // The same text is logged for both enemies, so it must occur twice.
    EXPECT_EQ(log.count("enemyLists .name 2"), 2);
}

class GrenadeTest : public PlayerCoreTest {};

TEST_F(GrenadeTest, ThrownFromTheOriginAlongTheBody) {
    engine::Physics::install();
    GameObject* body = make("Body", Vec3(2, 0, 0));
    // The quarter turn gives the direction check its force: a grenade left unrotated would have a
    // dot product of 0 with the body's forward, not 1.
    body->transform()->setEulerAngles(Vec3(0, 90, 0));
    auto* bodyCapsule = body->addComponent<engine::CapsuleCollider>();
    GameObject* hand = make("Hand", Vec3(0, 1.5f, 0.5f), body);
    auto* thrower = body->addComponent<GernadeThrow>();
    thrower->origin = hand->transform();
    thrower->Gernade = templateOf("Gernade", engine::Json::array({{{"type", "CapsuleCollider"}}}));
    thrower->ThroughIt();

    GameObject* grenade = GameObject::find("Gernade(Clone)");
    ASSERT_NE(grenade, nullptr);
    EXPECT_NEAR(glm::distance(grenade->transform()->position(), hand->transform()->position()), 0,
                1e-4);
    EXPECT_NEAR(glm::dot(grenade->transform()->forward(), body->transform()->forward()), 1, 1e-4);
    auto* capsule = grenade->getComponent<engine::CapsuleCollider>();
    // Without the ignored pair, the grenade could collide with the capsule of the body that throws
    // it.
    EXPECT_TRUE(engine::Physics::getIgnoreCollision(bodyCapsule, capsule));
}

TEST_F(GrenadeTest, MissingTemplateIsRefused) {
    auto* thrower = make("Body")->addComponent<GernadeThrow>();
    thrower->ThroughIt();
    EXPECT_EQ(GameObject::find("Gernade(Clone)"), nullptr);
}

}  // namespace
