/*
 * Checks the two-barrelled Thumper and the slugger, mostly by stepping to moments just after an
 * expected event in a fire or reload clip. Tests reach a reload either by firing, by pressing the
 * button or by setting the clip to zero and running a frame. They then compare the gun's clip and
 * reserve, the selector's copy of the reserve, tagged shells and projectiles, and which child
 * objects are active. Successive waits within a test add up, so changing one shifts the checks
 * after it.
 */
#include <gtest/gtest.h>

#include "GunsBRig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/hud/UIController.h"
#include "game/weapons/Thumper.h"
#include "game/weapons/slugger.h"

using gunsb::kFireClip;
using gunsb::Rig;

namespace {

// Shorter than the full reload clip, so the one-barrel reload can be told apart by its length as
// well as its name.
constexpr float kReload2Clip = 0.6f;
constexpr float kShellDelay = 0.2f;

struct ThumperRig : Rig<Thumper> {
    ThumperRig() {
        gun->reload2Anim = engine::AnimationClip::create("reload2", kReload2Clip);
        gun->muzzleLeft = gunsb::child(go, "MuzzleLeft");
        gun->muzzleRight = gunsb::child(go, "MuzzleRight");
        gun->shell = gunsb::tagged("Shell", "Shell");
        gun->shellPos = gunsb::child(go, "ShellPos", true);
        gun->shellejectdelay = kShellDelay;
    }
};

struct SluggerRig : Rig<slugger> {
    SluggerRig() {
        gun->projectile = gunsb::tagged("Slug", "Slug");
        gun->projectilePos = gunsb::child(go, "Muzzle", true);
        gun->projectilePos->transform()->setLocalPosition({0, 0, 1});
        // Turned so that a slug left with no rotation fails the alignment check: its dot product
        // with this one would be cos 15 degrees, about 0.966.
        gun->projectilePos->transform()->setLocalEulerAngles({0, 30, 0});
        gun->shell = gunsb::tagged("Shell", "Shell");
        gun->shellPos = gunsb::child(go, "ShellPos", true);
        gun->shellejectdelay = kShellDelay;
        // Starts visible, so the reload test can see the weapon hide it.
        gun->clipShell = gunsb::child(go, "Magazine", true);
    }
};

}  // namespace

TEST(ThumperFire, BarrelsFlashInTurnAndAnEmptyGunLoadsBothBarrels) {
    ThumperRig r;
    r.arm(2, 10);
    // Confirms that the armed clip count became the capacity, on which the size of each load
    // depends.
    ASSERT_EQ(r.gun->clipSize, 2);

    r.shoot();
    EXPECT_TRUE(r.gun->muzzleLeft->activeSelf());
    EXPECT_FALSE(r.gun->muzzleRight->activeSelf());
    r.waitFireClip();
    EXPECT_FALSE(r.gun->muzzleLeft->activeSelf());
    r.shoot();
    EXPECT_TRUE(r.gun->muzzleRight->activeSelf());
    EXPECT_FALSE(r.gun->muzzleLeft->activeSelf());
    EXPECT_EQ(gunsb::countTagged("Shell"), 0);  // no shell at a shot

    // The reload asked for by the last shot starts once the fire clip ends.
    gunsb::seconds(kFireClip / 1.1f);
    ASSERT_TRUE(r.gun->isreloading);
    EXPECT_TRUE(r.playing("reload"));
    // Switching weapons is locked for the length of the reload and must be given back at its end,
    // along with aiming.
    EXPECT_FALSE(r.selector->canswitch);
    gunsb::seconds(kShellDelay + 0.05f);
    EXPECT_EQ(gunsb::countTagged("Shell"), 2);
    // Measured from the start of the reload, the waits reach 0.25 + 0.3 = 0.55 s, just past the
    // first load. The next 0.2 s reaches 0.75, past the second load at 0.7, and the last 0.3 s
    // reaches 1.05, past the end of the 1 s clip.
    gunsb::seconds(0.5f * gunsb::kReloadClip - kShellDelay);
    EXPECT_EQ(r.gun->currentammo, 1);  // first load at half the clip
    EXPECT_EQ(r.gun->ammo, 9);
    gunsb::seconds(0.2f * gunsb::kReloadClip);
    EXPECT_EQ(r.gun->currentammo, 2);  // second at 0.7
    EXPECT_EQ(r.gun->ammo, 8);
    EXPECT_EQ(r.selector->WeaponsAmmo[0], 8);
    EXPECT_TRUE(r.gun->isreloading);
    gunsb::seconds(0.3f * gunsb::kReloadClip);
    EXPECT_FALSE(r.gun->isreloading);
    EXPECT_TRUE(r.gun->canaim);
    EXPECT_TRUE(r.selector->canswitch);
}

TEST(ThumperReload, ReloadAfterOneShotLoadsOneBarrelAndDropsOneShell) {
    ThumperRig r;
    r.arm(2, 10);
    r.shoot();
    r.waitFireClip();
    gunsb::hold("Reload");
    gunsb::frames(1);
    gunsb::release("Reload");
    ASSERT_TRUE(r.gun->isreloading);
    EXPECT_TRUE(r.playing("reload2"));
    // 0.35 s into the 0.6 s clip: past both the load at its half and the shell delay of 0.2 s. The
    // further 0.3 s reaches 0.65, past the end.
    gunsb::seconds(0.5f * kReload2Clip + 0.05f);
    EXPECT_EQ(r.gun->currentammo, 2);
    EXPECT_EQ(r.gun->ammo, 9);
    EXPECT_EQ(gunsb::countTagged("Shell"), 1);
    gunsb::seconds(0.5f * kReload2Clip);
    EXPECT_FALSE(r.gun->isreloading);
    EXPECT_TRUE(r.selector->canswitch);
}

// One reload to try: the gun's capacity, the rounds in clip and reserve before it, and what both
// must hold afterwards.
struct LoadCase {
    int capacity, clip, reserve;
    int clipAfter, reserveAfter;
};

class ThumperLoads : public ::testing::TestWithParam<LoadCase> {};

// In these rows a load adds half the capacity to the clip while the reserve falls by one. With
// capacity 4, an empty clip and 5 in reserve, two loads give 4 in the clip and 3 in reserve.
TEST_P(ThumperLoads, HalfAClipPerLoadAsFarAsTheReserveGoes) {
    const LoadCase& c = GetParam();
    ThumperRig r;
    r.arm(c.capacity, c.reserve);
    // Must follow arm, which sets capacity and clip to the same number.
    r.gun->currentammo = c.clip;
    // A clip with rounds left reloads on the button; an empty one starts by itself.
    if (c.clip > 0) {
        gunsb::hold("Reload");
        gunsb::frames(1);
        gunsb::release("Reload");
    } else {
        gunsb::frames(1);  // the empty-clip step
    }
    ASSERT_TRUE(r.gun->isreloading);
    // Long enough for either reload clip, 1.0 s or 0.6 s.
    gunsb::seconds(gunsb::kReloadClip + 0.1f);
    EXPECT_FALSE(r.gun->isreloading);
    EXPECT_EQ(r.gun->currentammo, c.clipAfter);
    EXPECT_EQ(r.gun->ammo, c.reserveAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThumperLoads,
                         ::testing::Values(LoadCase{2, 0, 1, 1, 0},  // the second load adds nothing
                                           LoadCase{4, 3, 5, 5, 4},  // one barrel: above capacity
                                           LoadCase{4, 0, 5, 4, 3}));  // both barrels

TEST(ThumperReload, EmptyWithoutReserveClicksButRaisesNoHudAlertAndTakesNoSlider) {
    ThumperRig r;
    engine::GameObject* hud = engine::GameObject::create("HUD");
    auto* ui = hud->addComponent<UIController>();
    ui->AddBulletsBtn = gunsb::child(hud, "AddBullets");
    r.arm(2, 0);
    r.gun->currentammo = 0;
    gunsb::hold("Fire1");
    gunsb::frames(3);
    EXPECT_FALSE(r.gun->canfire);
    EXPECT_FALSE(r.gun->isreloading);
    EXPECT_FALSE(ui->AddBulletsBtn->activeSelf());
    // The empty sound lasts 0.3 s, or 18 frames, so it is still playing after the three frames run
    // here.
    EXPECT_TRUE(r.gun->myAudioSource->isPlaying());  // the empty click

    // Registration makes the bound methods available by name. Finding pickAmmo shows that the
    // lookup works, so the null results mean those names are not bound.
    engine::registerClass<Thumper>();
    const engine::ClassData* info = engine::ClassRegistry::find("Thumper");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->findMethod("SetZoomSlider"), nullptr);
    EXPECT_EQ(info->findMethod("PlayReadySound"), nullptr);
    EXPECT_NE(info->findMethod("pickAmmo"), nullptr);
}

TEST(SluggerFire, EachShotMakesOneAlignedProjectileAndOnePushedShell) {
    SluggerRig r;
    r.arm(3, 6);
    engine::Transform* muzzle = r.gun->projectilePos->transform();
    r.shoot();
    auto slugs = engine::GameObject::findGameObjectsWithTag("Slug");
    ASSERT_EQ(slugs.size(), 1u);
    EXPECT_NEAR(glm::distance(slugs[0]->transform()->position(), muzzle->position()), 0, 1e-4);
    // For unit quaternions a dot product of 1 means the same rotation.
    EXPECT_NEAR(glm::dot(slugs[0]->transform()->rotation(), muzzle->rotation()), 1, 1e-4);
    EXPECT_EQ(gunsb::countTagged("Shell"), 0);
    // 0.25 s after the shot, just past the shell delay; on the frame of the shot itself there is
    // none.
    gunsb::seconds(kShellDelay + 0.05f);
    EXPECT_EQ(gunsb::countTagged("Shell"), 1);
    r.waitFireClip();
    r.shoot();
    EXPECT_EQ(gunsb::countTagged("Slug"), 2);
    EXPECT_EQ(r.gun->currentammo, 1);
}

TEST(SluggerReload, MagazineHiddenForTheFirstHalfOfTheReload) {
    SluggerRig r;
    r.arm(3, 6);
    r.gun->currentammo = 0;
    // One frame is enough for the gun to notice the empty clip and start reloading.
    gunsb::frames(1);
    ASSERT_TRUE(r.gun->isreloading);
    EXPECT_FALSE(r.gun->clipShell->activeSelf());
    // Just past the half, where the magazine returns and 3 of the 6 reserve rounds have gone into
    // the clip.
    gunsb::seconds(0.5f * gunsb::kReloadClip + 0.05f);
    EXPECT_TRUE(r.gun->clipShell->activeSelf());
    EXPECT_EQ(r.gun->currentammo, 3);
    EXPECT_EQ(r.gun->ammo, 3);
}
