/*
 * Checks the rifle's firing, reloading, aiming, throwing, striking and switching against the frame
 * clock. Each test builds its own Rig, loads a gun through the selector or by setting its fields,
 * presses buttons for a counted number of frames, and compares the weapon with the selector. The
 * two share state: the selector's WeaponsAmmo mirrors the gun's reserve, and its canswitch is
 * false while a reload runs. Waits are chosen to end inside or just past a clip, so clip lengths
 * and waits have to change together.
 */
#include <gtest/gtest.h>

#include "WeaponRig.h"

using rig::Rig;

namespace {

// Frame times (seconds after the first) at which the clip count dropped while fire was held.
std::vector<float> shotTimes(Rig& r, int id, float duration) {
    std::vector<float> times;
    int last = r.gun(id)->currentammo;
    float start = engine::Time::time();
    rig::hold("Fire1");
    for (int i = 0; i < int(duration / rig::kDt); ++i) {
        rig::frames(1);
        // The count is sampled after each frame, so a refill raises it, adds no entry, and becomes
        // the new level for later drops.
        int now = r.gun(id)->currentammo;
        if (now < last) times.push_back(engine::Time::time() - start);
        last = now;
    }
    rig::release("Fire1");
    return times;
}

}  // namespace

TEST(RifleFire, HeldFireShootsOncePerFireClipAndReloadsAfterTheLastBullet) {
    Rig r;
    r.arm(1, 3, 10);
    genericShooter* gun = r.gun(1);
    ASSERT_EQ(gun->clipSize, 3);
    gun->fireAnimSpeed = 1.1f;

    // Shots fall at about 0, 0.5 and 1.0 s, so holding for 1.2 s empties the clip of three while
    // the third fire clip is still playing.
    std::vector<float> times = shotTimes(r, 1, 1.2f);
    ASSERT_EQ(times.size(), 3u);
    // 0.55 s at speed 1.1 is 30 frames between shots.
    EXPECT_NEAR(times[1] - times[0], 0.5f, 1e-3);
    EXPECT_NEAR(times[2] - times[1], 0.5f, 1e-3);
    // The reload asked for by the last shot waits for the fire clip, then runs.
    EXPECT_FALSE(gun->isreloading);
    // That fire clip ends about 1.5 s after the first shot. This wait reaches 1.55 s, just inside
    // the reload.
    rig::seconds(0.35f);
    EXPECT_TRUE(gun->isreloading);
    EXPECT_FALSE(r.selector->canswitch);
    rig::seconds(rig::kReloadClip);
    EXPECT_FALSE(gun->isreloading);
    EXPECT_TRUE(r.selector->canswitch);
    EXPECT_EQ(gun->currentammo, 3);
    EXPECT_EQ(gun->ammo, 7);
    // The three bullets come out of the reserve of 10, and the selector's copy must show the same
    // 7.
    EXPECT_EQ(r.selector->WeaponsAmmo[1], 7);
}

TEST(RifleFire, RefillLandsAtHalfTheReloadClip) {
    Rig r;
    r.arm(1, 20, 7);
    genericShooter* gun = r.gun(1);
    // Emptying the clip by hand is enough to start a reload on the next frame, with no button
    // pressed.
    gun->currentammo = 0;
    rig::frames(1);
    ASSERT_TRUE(gun->isreloading);
    rig::seconds(rig::kReloadClip * 0.5f - 0.05f);
    EXPECT_EQ(gun->currentammo, 0);
    // The two waits end at 0.45 s and 0.55 s, on either side of the refill at 0.5 s. The clip of
    // 20 gets just the 7 bullets that were left.
    rig::seconds(0.1f);
    EXPECT_EQ(gun->currentammo, 7);
    EXPECT_EQ(gun->ammo, 0);
}

// Bullets in the clip and in the reserve before and after. A reload fills the clip with the
// smaller of capacity and reserve and takes that whole amount from the reserve: 5 of 20 with 100
// in reserve ends at 20 and 80, not 85.
struct ReloadCase {
    int clip, capacity, reserve;
    bool pressReload;
    int clipAfter, reserveAfter;
};

class RifleReload : public ::testing::TestWithParam<ReloadCase> {};

TEST_P(RifleReload, MovesBulletsFromTheReserve) {
    const ReloadCase& c = GetParam();
    Rig r;
    r.arm(1, c.capacity, c.reserve);
    genericShooter* gun = r.gun(1);
    // arm() fixed the capacity, so lowering the count here leaves a partly used clip and not a
    // smaller one.
    gun->currentammo = c.clip;
    if (c.pressReload) rig::hold("Reload");
    rig::frames(2);
    rig::release("Reload");
    rig::seconds(rig::kReloadClip + 0.1f);
    EXPECT_EQ(gun->currentammo, c.clipAfter);
    EXPECT_EQ(gun->ammo, c.reserveAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RifleReload,
    ::testing::Values(ReloadCase{0, 20, 7, false, 7, 0},       // empty clip, small reserve
                      ReloadCase{5, 20, 100, true, 20, 80},    // clip bullets are dropped
                      ReloadCase{20, 20, 100, true, 20, 100},  // full clip: no reload
                      ReloadCase{18, 20, 3, true, 18, 3},      // would shrink the clip: refused
                      ReloadCase{5, 20, 0, true, 5, 0}));      // no reserve: nothing

TEST(RifleEmpty, ClicksOnlyWhileSilentAndPickAmmoReloads) {
    Rig r;
    r.arm(1, 20, 0);
    genericShooter* gun = r.gun(1);
    gun->currentammo = 0;
    rig::hold("Fire1");
    rig::seconds(1.0f);  // 0.3 s click: at most one at a time
    EXPECT_FALSE(gun->canfire);
    EXPECT_FALSE(gun->canreload);
    EXPECT_EQ(gun->currentammo, 0);
    // A second of holding may end during a click or in the silence between two, so both are
    // accepted; overlapping clicks are not.
    EXPECT_TRUE(gun->myAudioSource->isPlaying() || gun->myAudioSource->oneShotCount() == 0);
    EXPECT_LE(gun->myAudioSource->oneShotCount(), 1);
    rig::release("Fire1");

    // The clip is empty, so new ammunition starts the reload without a button: 20 go into the clip
    // and 10 stay in reserve.
    r.selector->AddWeaponAmmos(30);  // the HUD's buy button
    EXPECT_EQ(gun->ammo, 30);
    rig::seconds(rig::kReloadClip + 0.1f);
    EXPECT_EQ(gun->currentammo, 20);
    EXPECT_EQ(gun->ammo, 10);
    EXPECT_EQ(r.selector->WeaponsAmmo[1], 10);
}

TEST(RifleEmpty, PickAmmoWithBulletsInTheClipOnlyReplacesTheReserve) {
    Rig r;
    r.arm(1, 20, 0);
    genericShooter* gun = r.gun(1);
    gun->currentammo = 4;
    gun->pickAmmo(50);
    // An empty clip would have begun reloading by now, so two frames are enough to show that this
    // one does not.
    rig::frames(2);
    EXPECT_FALSE(gun->isreloading);
    EXPECT_EQ(gun->currentammo, 4);
    EXPECT_EQ(gun->ammo, 50);
}

// The slider narrows just the main view: zoomed, 45 less 15 gives 30, while the weapon's own field
// stays at 20.
struct PoseCase {
    bool zoom;
    float slider;
    float wantField, wantWeaponField, wantSpread;
    bool crosshair;
};

class RiflePose : public ::testing::TestWithParam<PoseCase> {};

TEST_P(RiflePose, PicksFieldsOfViewSpreadAndCrosshair) {
    const PoseCase& c = GetParam();
    Rig r;
    engine::GameObject* aim = engine::GameObject::create("AIM");
    r.selector->AIM = aim;
    r.arm(1, 20, 100);
    genericShooter* gun = r.gun(1);
    gun->zoom = c.zoom;
    gun->zoomSliderVal = c.slider;
    rig::frames(2);
    EXPECT_FLOAT_EQ(gun->nextField, c.wantField);
    EXPECT_FLOAT_EQ(gun->weaponnextfield, c.wantWeaponField);
    EXPECT_FLOAT_EQ(gun->inaccuracy, c.wantSpread);
    // The gun hands its spread on to the firer, so both must hold the same value.
    EXPECT_FLOAT_EQ(r.firer->inaccuracy, c.wantSpread);
    EXPECT_EQ(aim->activeSelf(), c.crosshair);
}

INSTANTIATE_TEST_SUITE_P(Table, RiflePose,
                         ::testing::Values(PoseCase{false, 0, 65, 32, 0.08f, true},
                                           PoseCase{true, 0, 45, 20, 0.02f, false},
                                           PoseCase{true, 15, 30, 20, 0.02f, false}));

TEST(RiflePose, RetractedWhileThrowingAndCrosshairHidden) {
    Rig r;
    engine::GameObject* aim = engine::GameObject::create("AIM");
    r.selector->AIM = aim;
    r.selector->grenade = 3;
    r.arm(1, 20, 100);
    rig::seconds(1.0f);  // past the first second of the stage
    rig::hold("ThrowGrenade");
    rig::frames(2);
    genericShooter* gun = r.gun(1);
    EXPECT_TRUE(gun->retract);
    EXPECT_FALSE(gun->canfire);
    EXPECT_FALSE(aim->activeSelf());
    EXPECT_TRUE(gun->grenadethrower->activeSelf());
}

TEST(RifleGrenade, PressesHalfASecondApartThrowOnce) {
    Rig r;
    r.selector->grenade = 3;
    r.arm(1, 20, 100);
    rig::seconds(1.0f);
    rig::hold("ThrowGrenade");
    rig::frames(1);
    rig::release("ThrowGrenade");
    // The second press comes while the 0.8 s throw still runs. It must be dropped and not queued,
    // and the last wait goes past the end of the first throw so that a late second one would be
    // counted.
    rig::seconds(0.5f);
    rig::hold("ThrowGrenade");
    rig::frames(1);
    rig::release("ThrowGrenade");
    rig::seconds(rig::kThrowClip + 0.1f);
    EXPECT_EQ(r.counter(1, false)->throws, 1);
    EXPECT_FALSE(r.gun(1)->retract);
    EXPECT_FALSE(r.gun(1)->grenadethrower->activeSelf());
}

TEST(RifleGrenade, NoThrowWhileAClipPlaysOrWithoutGrenades) {
    Rig r;
    r.selector->grenade = 0;
    r.arm(1, 20, 100);
    rig::seconds(1.0f);
    rig::hold("ThrowGrenade");
    rig::seconds(0.3f);
    EXPECT_EQ(r.counter(1, false)->throws, 0);
    // The button is let go so that the next hold is a new press.
    rig::release("ThrowGrenade");

    // With grenades in stock again, the 0.3 s hide clip is the one thing left to block the throw,
    // and two frames stay well inside it.
    r.selector->grenade = 2;
    r.gun(1)->doRetract();  // the hide clip plays
    rig::hold("ThrowGrenade");
    rig::frames(2);
    EXPECT_EQ(r.counter(1, false)->throws, 0);
}

TEST(RifleMelee, SecondPressDuringAStrikeDoesNothing) {
    Rig r;
    r.arm(1, 20, 100);
    rig::hold("Melee");
    rig::seconds(rig::kThrowClip * 0.5f);
    EXPECT_EQ(r.counter(1, true)->strikes, 1);
    // This brings the hold to 1.2 s. The second strike begins at about 0.8 s and a third would not
    // be due before about 1.6 s.
    rig::seconds(rig::kThrowClip);
    rig::release("Melee");
    EXPECT_EQ(r.counter(1, true)->strikes, 2);  // held on: a new strike once the first ended
}

TEST(RifleSwitch, HiddenMidThrowTheWeaponStillFiresWhenShownAgain) {
    Rig r(3);
    r.selector->grenade = 3;
    r.selector->SetDefaultGuns({GunItem{1, 20, 100}, GunItem{2, 20, 100}});
    rig::seconds(1.5f);
    rig::hold("ThrowGrenade");
    rig::frames(1);
    rig::release("ThrowGrenade");
    ASSERT_TRUE(r.gun(1)->retract);
    // Hiding the gun cuts the throw off before it can finish, so its clean-up has to happen by the
    // time the gun is shown again. A retract flag left set would leave the rifle in the pose in
    // which canfire is false.
    r.selector->AddWeapon(2);  // switch away while the throw runs
    rig::seconds(1.0f);
    r.selector->AddWeapon(1);
    rig::seconds(1.0f);
    genericShooter* gun = r.gun(1);
    ASSERT_TRUE(r.guns[1]->activeSelf());
    EXPECT_FALSE(gun->retract);
    EXPECT_FALSE(gun->grenadethrower->activeSelf());
    int before = gun->currentammo;
    rig::hold("Fire1");
    rig::frames(2);
    // Two frames are far shorter than the fire clip, so exactly one bullet goes.
    EXPECT_EQ(gun->currentammo, before - 1);
}

TEST(RifleSwitch, HiddenMidReloadReleasesTheSelectorAndResumesOnShow) {
    Rig r(3);
    r.selector->SetDefaultGuns({GunItem{1, 20, 100}, GunItem{2, 20, 100}});
    rig::seconds(1.0f);
    genericShooter* gun = r.gun(1);
    // A long reload, so the switch hides the weapon before the refill.
    gun->reloadAnim = engine::AnimationClip::create("reload", 2.0f);
    // The longer clip has to be known to the animation component as well as to the gun's field.
    gun->myanimation->addClip(gun->reloadAnim);
    gun->currentammo = 5;
    rig::hold("Reload");
    rig::frames(1);
    rig::release("Reload");
    ASSERT_TRUE(gun->isreloading);
    r.selector->AddWeapon(2);  // a pickup switch does not wait for the reload
    rig::seconds(0.6f);        // hidden before the refill
    // The reload was cut short, so it could not give the selector back at its end; hiding the gun
    // has to do that, or no later switch would be allowed.
    EXPECT_TRUE(r.selector->canswitch);
    r.selector->AddWeapon(1);
    rig::seconds(0.6f);
    EXPECT_TRUE(gun->isreloading);  // started over
    EXPECT_FALSE(r.selector->canswitch);
    rig::seconds(2.0f);
    EXPECT_FALSE(gun->isreloading);
    EXPECT_EQ(gun->currentammo, 20);
    // A reserve of 80 shows that the interrupted reload took nothing and the restarted one took
    // 20.
    EXPECT_EQ(gun->ammo, 80);
}

TEST(RifleSwitch, ShownAgainBeforeItWasHiddenTheReloadRefillsOnce) {
    Rig r(3);
    r.selector->SetDefaultGuns({GunItem{1, 20, 100}, GunItem{2, 20, 100}});
    rig::seconds(1.0f);
    genericShooter* gun = r.gun(1);
    gun->reloadAnim = engine::AnimationClip::create("reload", 2.0f);
    gun->myanimation->addClip(gun->reloadAnim);
    gun->currentammo = 5;
    rig::hold("Reload");
    rig::frames(1);
    rig::release("Reload");
    r.selector->AddWeapon(2);
    rig::seconds(0.2f);
    r.selector->AddWeapon(1);  // replaces the pending switch: gun 1 is never hidden
    // Four seconds leave room for a second 2 s reload to show up. Two refills would leave 60 in
    // reserve instead of 80.
    rig::seconds(4.0f);
    EXPECT_EQ(r.shownCount(), 1);
    EXPECT_FALSE(gun->isreloading);
    EXPECT_TRUE(r.selector->canswitch);
    EXPECT_EQ(gun->currentammo, 20);
    EXPECT_EQ(gun->ammo, 80);
}

TEST(RifleShow, FirstShowAddsTheReserveAndFixesTheCapacityFromTheClip) {
    Rig r;
    genericShooter* gun = r.gun(3);
    // The fields are set directly, without SetDefaultGuns(), so the first show has to take the
    // capacity from the 12 loaded bullets and enter the 40 in the selector's own count.
    gun->currentammo = 12;
    gun->ammo = 40;
    r.selector->AddWeapon(3);
    rig::seconds(0.6f);
    EXPECT_EQ(gun->clipSize, 12);
    EXPECT_EQ(r.selector->WeaponsAmmo[3], 40);
    EXPECT_EQ(r.selector->currentammo, 12);
}
