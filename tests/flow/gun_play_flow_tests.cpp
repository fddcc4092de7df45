// Every gun of the catalogue as a player meets it on the shipped gameplay scene: taken up by the
// HUD's weapon-change button and fired by the HUD's fire button, it hurts the enemy in front of
// the soldier and its count on the HUD moves, the guns whose clips set their pace keep their rate
// of fire, and the HUD's Aim narrows the view (the sniper's through his scope).
#include "engine/core/Math.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Text.h"
#include "game/weapons/FPSCommonWeaponSpecs.h"
#include "game/weapons/shield.h"
#include "tests/flow/ArsenalFlowKit.h"

namespace {

enum class Pull { hold, drawAndLoose };
// How the HUD's Aim control narrows his view with the gun: a tap toggles it, the launcher aims
// only while the finger stays on it, and blades, the saw and the shield never aim.
enum class Aim { tap, hold, never };
// What the HUD's ammunition text does at a shot: the count falls, a blade or the saw shows none,
// the flashlight's "0 / 0" stays.
enum class Count { falls, none, stays };

struct GunCase {
    int gun;
    const char* name;
    float distance;  // from the enemy, metres
    Pull pull;
    float perSecond;  // rounds a second owed while the trigger is held (0: not measured)
    Count count;
    Aim aim;
    bool scope;  // aiming shows the scope
};

const GunCase kGuns[] = {
    {0, "Pistol", 10, Pull::hold, 2, Count::falls, Aim::tap, false},
    {1, "Assault Rifle", 10, Pull::hold, 10, Count::falls, Aim::tap, false},
    {2, "Shotgun", 6, Pull::hold, 1.2f, Count::falls, Aim::tap, false},
    {3, "Revolver", 10, Pull::hold, 2, Count::falls, Aim::tap, false},
    {4, "Minigun", 10, Pull::hold, 15, Count::falls, Aim::tap, false},
    {5, "Twin Pistols", 10, Pull::hold, 5, Count::falls, Aim::tap, false},
    {6, "Sniper Rifle", 12, Pull::hold, 1.25f, Count::falls, Aim::tap, true},
    {7, "Pump Blaster", 6, Pull::hold, 1.5f, Count::falls, Aim::tap, false},
    {9, "Twin-Barrel", 6, Pull::hold, 0, Count::falls, Aim::tap, false},
    {10, "Slug Gun", 8, Pull::hold, 1.5f, Count::falls, Aim::tap, false},
    {11, "Pulse Gun", 10, Pull::hold, 4, Count::falls, Aim::tap, false},
    {12, "Rocket Launcher", 10, Pull::hold, 0, Count::falls, Aim::hold, false},
    {13, "Bow", 8, Pull::drawAndLoose, 0, Count::falls, Aim::tap, false},
    {14, "Crossbow", 8, Pull::hold, 0, Count::falls, Aim::tap, false},
    {15, "Flamethrower", 2.5f, Pull::hold, 0, Count::falls, Aim::tap, false},
    {16, "Chainsaw", 1.1f, Pull::hold, 0, Count::none, Aim::never, false},
    {17, "Knife", 1.3f, Pull::hold, 0, Count::none, Aim::never, false},
    {18, "Baseball Bat", 1.3f, Pull::hold, 0, Count::none, Aim::never, false},
    {19, "Flashlight", 1.3f, Pull::hold, 0, Count::stays, Aim::never, false},
    {21, "Shield", 8, Pull::hold, 4, Count::falls, Aim::never, false},
};

constexpr const char* kAim = "GameplayHUD/Controls/Controller1/Aim";

class GunPlay : public ArsenalFlow {
protected:
    void SetUp() override {
        ArsenalFlow::SetUp();
        for (const GunCase& c : kGuns)
            engine::Prefs::setInt("GunUnlocked" + std::to_string(c.gun), 1);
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

    static std::string ammoShown() {
        return engine::GameObject::find("GameplayHUD/Controls/Controller1/Ammo")
            ->getComponent<engine::Text>()
            ->text();
    }
    static float view() { return engine::Camera::main()->fieldOfView(); }

    // As a player waits before aiming: the gun loaded again, the view still.
    void settle(Count count) {
        float last = -1;
        for (int i = 0; i < int(8 / kDt); ++i) {
            frame();
            const bool still = std::abs(view() - last) < 0.01f;
            last = view();
            const bool loaded = count != Count::falls || selector()->currentammo > 0;
            if (still && loaded && selector()->canswitch) return;
        }
    }

    // The HUD's Aim worked as the gun wants it; the narrowest view seen while aimed, and
    // whether the scope showed. The view is back to normal afterwards.
    std::pair<float, bool> aimed(Aim how) {
        float narrowest = view();
        bool scope = false;
        auto watch = [&](float seconds) {
            for (int i = 0; i < int(seconds / kDt); ++i) {
                frame();
                narrowest = std::min(narrowest, view());
                scope = scope || shown("GameplayHUD/Scope");
            }
        };
        if (how == Aim::hold) {
            EXPECT_TRUE(engine::UiDriver::press(kAim));
            watch(1.5f);
            engine::UiDriver::release();
        } else {
            tap(kAim);
            watch(1.5f);
            tap(kAim);
        }
        run(3);
        return {narrowest, scope};
    }
};

TEST_F(GunPlay, EachGunTakenUpByTheHudHurtsAtItsRateCountsItsRoundsAndAims) {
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
        stage()->totalTime = 100000;  // and the arsenal outlasts the stage's clock
        standOff(enemy, c.distance);
        takeUp(c.gun);
        if (::testing::Test::HasFatalFailure()) return;
        engine::GameObject* w = selector()->Weapons[size_t(c.gun)].get();
        const std::string countBefore = ammoShown();
        if (c.count == Count::falls) {
            EXPECT_NE(countBefore, "") << "no count shown";
        }
        const float lost = c.pull == Pull::hold ? hurt(enemy, 6) : drawAndLoose(enemy, 4);
        EXPECT_GT(lost, 0) << c.name << " never hurt him";
        switch (c.count) {
            case Count::falls:
                EXPECT_NE(ammoShown(), countBefore) << "the count stayed at " << countBefore;
                break;
            case Count::none:
                EXPECT_EQ(ammoShown(), "") << "a weapon without rounds shows a count";
                break;
            case Count::stays:
                EXPECT_EQ(ammoShown(), "0 / 0");
                break;
        }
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
        settle(c.count);
        const float normal = view();
        auto [narrowest, scope] = aimed(c.aim);
        if (c.aim == Aim::never) {
            EXPECT_NEAR(narrowest, normal, 1) << "a weapon that never aims narrowed the view";
        } else {
            EXPECT_LT(narrowest, normal - 5) << "Aim did not narrow the view from " << normal;
        }
        EXPECT_EQ(scope, c.scope);
        EXPECT_NEAR(view(), normal, 1) << "the view did not widen again";
    }
    EXPECT_FALSE(e->isDead);
    EXPECT_EQ(log.count(engine::LogType::Error) + log.count(engine::LogType::Exception), 0);
}

}  // namespace
