// A soldier's head and body as the player's shots find them on the shipped scene: every kind of
// shot, ray or round, hurts through either, and only the head counts a head shot.
#include "engine/physics/BoxCollider.h"
#include "game/enemies/PartDetector.h"
#include "tests/flow/ArsenalFlowKit.h"

namespace {

struct ShotCase {
    int gun;
    const char* name;  // and what it fires
    bool head;
};

const ShotCase kShots[] = {
    {0, "Pistol (ray), head", true},       {0, "Pistol (ray), body", false},
    {10, "Slug Gun (round), head", true},  {10, "Slug Gun (round), body", false},
    {11, "Pulse Gun (round), head", true}, {11, "Pulse Gun (round), body", false},
    {14, "Crossbow (arrow), head", true},  {14, "Crossbow (arrow), body", false},
};

class HitZones : public ArsenalFlow {
protected:
    void SetUp() override {
        ArsenalFlow::SetUp();
        for (const ShotCase& c : kShots)
            engine::Prefs::setInt("GunUnlocked" + std::to_string(c.gun), 1);
    }
    static engine::Transform* findIn(engine::Transform* t, const std::string& name) {
        if (t->gameObject()->name() == name) return t;
        for (int i = 0; i < t->childCount(); ++i) {
            if (engine::Transform* f = findIn(t->child(i), name)) return f;
        }
        return nullptr;
    }
    // Where the gun in hand lets its round go: it flies on along the look from there, below
    // the eye, so a player aiming a round lines up the muzzle, not the eye.
    static engine::Vec3 shotFrom() {
        engine::GameObject* w = selector()->Weapons[size_t(selector()->currentWeapon)].get();
        engine::Transform* at = w ? findIn(w->transform(), "ProjectilePos") : nullptr;
        return at ? at->position() : eye()->position();
    }
    static void lineUp(const engine::Vec3& point) {
        engine::Vec3 d = point - shotFrom();
        float yaw = std::atan2(d.x, d.z) * 180 / 3.14159265f;
        float pitch = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 180 / 3.14159265f;
        soldier()->transform()->setLocalEulerAngles({0, yaw, 0});
        eye()->gameObject()->getComponent<camerarotate>()->rotationY = pitch;
    }
};

TEST_F(HitZones, RaysAndRoundsHurtThroughHeadAndBodyAndOnlyTheHeadCountsAHeadShot) {
    for (const ShotCase& c : kShots) {
        SCOPED_TRACE(c.name);
        playStage();
        takeUp(c.gun);
        engine::GameObject* enemy = stillEnemy();
        ASSERT_NE(enemy, nullptr);
        engine::Ref<engine::GameObject> target(enemy);
        auto* e = enemy->getComponent<EnemySoldier>();
        // His head is a zone of its own; his body is his root's box (it shrinks as he hides).
        auto* head = enemy->transform()->find("Head")->gameObject()->getComponent<PartDetector>();
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->partName, "Head");
        ASSERT_NE(enemy->getComponent<engine::BoxCollider>(), nullptr);
        standOff(enemy, 8);
        const float before = e->health;
        const int headShots = stage()->totalHeadShots;
        ASSERT_TRUE(engine::UiDriver::press(kFire));
        for (int i = 0; i < 4 * 60 && target && e->health >= before; ++i) {
            stage()->PlayerHealth = 100;
            lineUp(c.head ? enemy->transform()->find("Head")->position()
                          : enemy->transform()->position() + engine::Vec3(0, 1.1f, 0));
            frame();
        }
        engine::UiDriver::release();
        ASSERT_TRUE(target);
        ASSERT_LT(e->health, before) << "the shot did no harm";
        EXPECT_EQ(e->isheadShot, c.head);
        if (c.head) {
            EXPECT_TRUE(e->isDead) << "a head shot costs 110";
            run(0.6f);
            EXPECT_EQ(stage()->totalHeadShots, headShots + 1);
        }
    }
}

}  // namespace
