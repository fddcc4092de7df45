// Every gun of the catalogue as a player meets it on the shipped gameplay scene: taken up by the
// HUD's weapon-change button and fired by the HUD's fire button, it hurts the enemy in front of
// the soldier, and the guns whose clips set their pace keep their rate of fire.
#include "engine/core/Math.h"
#include "game/weapons/FPSCommonWeaponSpecs.h"
#include "game/weapons/shield.h"
#include "tests/flow/ArsenalFlowKit.h"

namespace {

enum class Pull { hold, drawAndLoose };

struct GunCase {
    int gun;
    const char* name;
    float distance;    // from the enemy, metres
    Pull pull;
    float perSecond;   // rounds a second owed while the trigger is held (0: not measured)
};

const GunCase kGuns[] = {
    {0, "Pistol", 10, Pull::hold, 2},          {1, "Assault Rifle", 10, Pull::hold, 10},
    {2, "Shotgun", 6, Pull::hold, 1.2f},       {3, "Revolver", 10, Pull::hold, 2},
    {4, "Minigun", 10, Pull::hold, 15},        {5, "Twin Pistols", 10, Pull::hold, 5},
    {6, "Sniper Rifle", 12, Pull::hold, 1.25f}, {7, "Pump Blaster", 6, Pull::hold, 1.5f},
    {9, "Twin-Barrel", 6, Pull::hold, 0},      {10, "Slug Gun", 8, Pull::hold, 1.5f},
    {11, "Pulse Gun", 10, Pull::hold, 4},      {12, "Rocket Launcher", 10, Pull::hold, 0},
    {13, "Bow", 8, Pull::drawAndLoose, 0},     {14, "Crossbow", 8, Pull::hold, 0},
    {15, "Flamethrower", 2.5f, Pull::hold, 0}, {16, "Chainsaw", 1.1f, Pull::hold, 0},
    {17, "Knife", 1.3f, Pull::hold, 0},        {18, "Baseball Bat", 1.3f, Pull::hold, 0},
    {19, "Flashlight", 1.3f, Pull::hold, 0},   {21, "Shield", 8, Pull::hold, 4},
};

class GunPlay : public ArsenalFlow {
protected:
    void SetUp() override {
        ArsenalFlow::SetUp();
        for (const GunCase& c : kGuns) engine::Prefs::setInt("GunUnlocked" + std::to_string(c.gun), 1);
    }

    // The clip count's drops while fire is held for `seconds` (a reload's refill is not counted).
    int shotsWhileHeld(engine::GameObject* enemy, const int& clip, float seconds) {
        int shots = 0, last = clip;
        EXPECT_TRUE(engine::UiDriver::press(kFire));
        for (int i = 0; i < int(seconds / kDt + 0.5f); ++i) {
            aimAtBody(enemy);
            frame();
            if (clip < last) shots += last - clip;
            last = clip;
        }
        engine::UiDriver::release();
        return shots;
    }

    float drawAndLoose(engine::GameObject* enemy, float seconds) {
        auto* e = enemy->getComponent<EnemySoldier>();
        const float before = e->health;
        EXPECT_TRUE(engine::UiDriver::press(kFire));
        for (int i = 0; i < 40; ++i) {
            aimAtBody(enemy);
            frame();
        }
        engine::UiDriver::release();
        for (int i = 0; i < int(seconds / kDt) && e->health >= before; ++i) frame();
        return before - e->health;
    }
};

TEST_F(GunPlay, EachGunTakenUpByTheHudHurtsTheEnemyInFrontAtItsRate) {
    playStage();
    run(1);
    engine::GameObject* enemy = stillEnemy();
    ASSERT_NE(enemy, nullptr);
    auto* e = enemy->getComponent<EnemySoldier>();

    for (const GunCase& c : kGuns) {
        SCOPED_TRACE(c.name);
        e->health = 100000;  // lives through the whole arsenal
        // The wave's rounds would end the stage long before the arsenal is through.
        stage()->PlayerHealth = 100000;
        standOff(enemy, c.distance);
        takeUp(c.gun);
        if (::testing::Test::HasFatalFailure()) return;
        engine::GameObject* w = selector()->Weapons[size_t(c.gun)].get();
        const float lost = c.pull == Pull::hold ? hurt(enemy, 6) : drawAndLoose(enemy, 4);
        EXPECT_GT(lost, 0) << c.name << " never hurt him";
        if (c.perSecond > 0) {
            // The shield stands outside the common base: its clip is its own.
            auto* specs = w->getComponent<FPSCommonWeaponSpecs>();
            auto* guard = w->getComponent<shield>();
            ASSERT_TRUE(specs || guard);
            const int& clip = specs ? specs->currentammo : guard->currentammo;
            // Past a reload the emptied clip may have started, a window the clip outlasts.
            run(c.gun == 4 ? 4.5f : 3.5f);
            const float window = std::min(1.5f, float(clip - 1) / c.perSecond);
            ASSERT_GT(window, 0.5f) << "clip " << clip;
            const int shots = shotsWhileHeld(enemy, clip, window);
            EXPECT_GE(shots, int(0.8f * c.perSecond * window))
                << c.name << ": " << shots << " rounds in " << window << " s";
            run(0.5f);
        }
    }
    EXPECT_FALSE(e->isDead);
    EXPECT_EQ(log.count(engine::LogType::Error) + log.count(engine::LogType::Exception), 0);
}

}  // namespace
