/*
 * Checks two projectile weapons, the pulser and the RPG, through what they leave in the scene:
 * tagged projectile copies, active child objects, ammunition counts and the gun's pose. Each
 * derived rig adds its weapon's own parts after the base rig is built and before any frame has
 * run. The tests then arm the gun, act on it and compare state at chosen moments of the fire and
 * reload clips, so their waits depend on the clip lengths in the shared rig.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "GunsBRig.h"
#include "game/weapons/RPG.h"
#include "game/weapons/pulser.h"

using gunsb::kFireClip;
using gunsb::Rig;

namespace {

struct PulserRig : Rig<pulser> {
    PulserRig() {
        gun->projectile = gunsb::tagged("Pulse", "Pulse");
        gun->projectilePos = gunsb::child(go, "Muzzle", true);
        // Set off from the gun's origin, so a projectile created at the origin would be about 1.02
        // units away and fail the position check.
        gun->projectilePos->transform()->setLocalPosition({0.2f, 0, 1});
        gun->muzzle = gunsb::child(go, "Flash");
    }
};

struct RPGRig : Rig<RPG> {
    RPGRig() {
        gun->projectile = gunsb::tagged("Rocket", "Rocket");
        gun->projectilePos = gunsb::child(go, "Tube", true);
        gun->muzzle = gunsb::child(go, "Flash");
        // Starts hidden; the rocket seen after arming has therefore been shown by the weapon.
        gun->rocket = gunsb::child(go, "Loaded");
        // The two poses differ only in height, which lets the aim tests read a single coordinate
        // running from 0 to 0.5.
        gun->normalposition = {0, 0, 0};
        gun->aimposition = {0, 0.5f, 0};
    }
};

}  // namespace

TEST(PulserFire, OneProjectilePerShotAtTheMuzzleAndNoShell) {
    PulserRig r;
    r.arm(2, 4);
    r.shoot();
    auto made = engine::GameObject::findGameObjectsWithTag("Pulse");
    ASSERT_EQ(made.size(), 1u);
    // The template holds just a name and a tag, with nothing to move the copy, so it is still
    // where it was created.
    EXPECT_NEAR(glm::distance(made[0]->transform()->position(),
                              r.gun->projectilePos->transform()->position()),
                0, 1e-4);
    EXPECT_TRUE(r.gun->muzzle->activeSelf());
    gunsb::seconds(0.1f);
    EXPECT_FALSE(r.gun->muzzle->activeSelf());
    r.waitFireClip();
    r.shoot();
    EXPECT_EQ(gunsb::countTagged("Pulse"), 2);
    // The last shot reloads once its clip has ended: the whole clip from the reserve.
    gunsb::seconds(kFireClip / 1.1f + gunsb::kReloadClip + 0.1f);
    // Two shots emptied the clip of 2; the reload moves 2 of the reserve of 4 and leaves 2.
    EXPECT_EQ(r.gun->currentammo, 2);
    EXPECT_EQ(r.gun->ammo, 2);
}

TEST(PulserPose, RetractsAtFiveUnitsASecondWhateverItsSpeed) {
    for (float speed : {0.5f, 4.0f}) {
        PulserRig r;
        r.arm(2, 4);
        r.gun->speed = speed;
        // The target lies 10 units away, so one second at 5 units a second ends halfway and
        // arrival cannot cut the move short.
        r.gun->retractPos = {0, -10, 0};
        r.gun->retract = true;
        engine::Vec3 before = r.go->transform()->localPosition();
        gunsb::seconds(1.0f);
        float moved = glm::distance(r.go->transform()->localPosition(), before);
        // The tolerance is a little over one frame of travel, 5 / 60 = 0.083.
        EXPECT_NEAR(moved, 5.0f, 0.1f) << "speed " << speed;
    }
}

TEST(RPGReload, IgnoresTheReloadInputAndLoadsOnlyAnEmptyTube) {
    RPGRig r;
    r.arm(3, 6);
    EXPECT_TRUE(r.gun->rocket->activeSelf());
    // With room for two rounds and six in reserve a reload would be possible, so staying at 1
    // shows that the button is ignored.
    r.gun->currentammo = 1;
    gunsb::hold("Reload");
    gunsb::seconds(0.5f);
    gunsb::release("Reload");
    EXPECT_FALSE(r.gun->isreloading);
    EXPECT_EQ(r.gun->currentammo, 1);

    r.shoot();
    EXPECT_FALSE(r.gun->rocket->activeSelf());
    EXPECT_EQ(gunsb::countTagged("Rocket"), 1);
    EXPECT_EQ(r.gun->currentammo, 0);
    gunsb::seconds(kFireClip / 1.1f + 0.02f);
    ASSERT_TRUE(r.gun->isreloading);
    EXPECT_FALSE(r.gun->rocket->activeSelf());
    gunsb::seconds(0.2f * gunsb::kReloadClip + 0.02f);
    EXPECT_TRUE(r.gun->rocket->activeSelf());  // back in the tube at 0.2 of the reload
    // The clip is filled at the same point, well before the reload ends: 6 - 3 leaves 3, and the
    // selector's own copy of the reserve must agree.
    EXPECT_EQ(r.gun->currentammo, 3);
    EXPECT_EQ(r.gun->ammo, 3);
    EXPECT_EQ(r.selector->WeaponsAmmo[0], 3);

    // It fires again only after the whole reload clip.
    gunsb::hold("Fire1");
    // This brings the reload to a little over 0.9 of its 1 s clip, with the trigger held and no
    // shot. The next 0.15 s passes the end and leaves time for one shot only, as another would
    // have to wait for the 0.5 s fire clip.
    gunsb::seconds(0.7f * gunsb::kReloadClip);
    EXPECT_EQ(r.gun->currentammo, 3);
    gunsb::seconds(0.15f);
    gunsb::release("Fire1");
    EXPECT_EQ(r.gun->currentammo, 2);
}

// Aimed it turns straight out of its hip turn (aimrotation) and rises; a tap of Aim, which
// leaves the zoom toggle on without the button held, moves and turns nothing.
TEST(RPGAim, OnlyTheHeldAimButtonRaisesAndTurnsIt) {
    RPGRig r;
    r.gun->aimrotation = {0, 9, 0};
    r.arm(3, 6);
    auto pose = [&] {
        engine::Transform* t = r.go->transform();
        return std::pair{t->localPosition().y, t->localEulerAngles().y};
    };
    // Turns the zoom toggle on directly, without any button being down.
    r.gun->ZoomPressed();
    gunsb::seconds(1);
    EXPECT_NEAR(pose().first, 0, 1e-3);
    EXPECT_NEAR(pose().second, 0, 0.1f);
    gunsb::hold("Aim");
    gunsb::seconds(2);
    EXPECT_NEAR(pose().first, 0.5f, 1e-3);
    EXPECT_NEAR(pose().second, 9, 0.2f);
    gunsb::release("Aim");
    gunsb::seconds(2);
    EXPECT_NEAR(pose().first, 0, 1e-3);
    // Euler angles may come back as 359.9 instead of -0.1; the remainder folds them around zero
    // before comparing.
    EXPECT_NEAR(std::remainder(pose().second, 360.f), 0, 0.2f);
}

TEST(RPGAim, OnlyTheHeldAimButtonNarrowsTheView) {
    RPGRig r;
    r.arm(3, 6);
    r.gun->ZoomPressed();
    gunsb::frames(2);
    EXPECT_TRUE(r.gun->zoom);
    // The toggle is on, yet both fields of view keep their normal targets until the button is
    // held.
    EXPECT_FLOAT_EQ(r.gun->nextField, r.gun->normalFOV);
    EXPECT_FLOAT_EQ(r.gun->weaponnextfield, r.gun->weaponnormalFOV);

    gunsb::hold("Aim");
    gunsb::seconds(0.2f);
    EXPECT_FLOAT_EQ(r.gun->nextField, r.gun->aimFOV);
    EXPECT_FLOAT_EQ(r.gun->weaponnextfield, r.gun->weaponaimFOV);
    EXPECT_GT(r.go->transform()->localPosition().y, 0.1f);
    gunsb::release("Aim");
    gunsb::frames(1);
    EXPECT_FLOAT_EQ(r.gun->nextField, r.gun->normalFOV);
}
