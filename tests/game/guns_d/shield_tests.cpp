/*
 * Checks a gun with a shield that is raised while aim is held and lowered on release. Raising it
 * hides the crosshair and blocks fire; once it is down again, the crosshair returns and shots cost
 * a round. The rig builds the gun with named clips, so the tests can tell from the playing clip
 * which move was started. A last test gives the selector a loadout and checks that the gun keeps
 * its own ammunition.
 */
#include <gtest/gtest.h>

#include "GunsDRig.h"
#include "game/weapons/shield.h"

using namespace gunsd;

namespace {

// Sets its own crosshair object on the selector before the gun is activated, so the tests can
// watch it being hidden and shown. The constructor returns once the 0.2 s ready clip is over.
struct ShieldRig : rig::Rig {
    engine::GameObject* go = nullptr;
    shield* gun = nullptr;
    engine::GameObject* crosshair = nullptr;

    ShieldRig() : Rig(1) {
        crosshair = engine::GameObject::create("AIM");
        selector->AIM = crosshair;
        go = engine::GameObject::create("Shield");
        go->setActive(false);
        go->addComponent<engine::Animation>();
        gun = go->addComponent<shield>();
        gun->fireAnim = engine::AnimationClip::create("fire", 0.3f);
        gun->reloadAnim = engine::AnimationClip::create("reload", 1.0f);
        gun->readyAnim = engine::AnimationClip::create("ready", 0.2f);
        gun->hideAnim = engine::AnimationClip::create("hide", 0.3f);
        gun->guardAnim = engine::AnimationClip::create("guard", 0.25f);
        gun->unguardAnim = engine::AnimationClip::create("unguard", 0.25f);
        gun->rayfirer = eye;
        gun->player = player;
        go->setActive(true);
        seconds(0.4f);
    }
    bool playing(const char* clip) const {
        return go->getComponent<engine::Animation>()->isPlaying(clip);
    }
};

}  // namespace

TEST(Shield, HeldAimRaisesItOnceBlocksFireAndLowersItOnceOnRelease) {
    ShieldRig r;
    hold("Aim");
    hold("Fire1");
    frames(2);
    EXPECT_TRUE(r.playing("guard"));
    int clip = r.gun->currentammo;
    // Four times the length of the 0.25 s guard clip, so a clip restarted by the held input would
    // still be playing at the end.
    seconds(1);
    EXPECT_FALSE(r.playing("guard"));  // raised once, not again every frame
    EXPECT_TRUE(r.gun->isguarding);
    EXPECT_EQ(r.gun->currentammo, clip);
    EXPECT_FALSE(r.crosshair->activeSelf());
    // Fire is let go before aim, so no shot follows the lowering and the round count stays as
    // noted until the press below.
    release("Fire1");
    release("Aim");
    frames(2);
    EXPECT_TRUE(r.playing("unguard"));
    seconds(0.4f);
    EXPECT_TRUE(r.crosshair->activeSelf());
    hold("Fire1");
    frames(2);
    release("Fire1");
    EXPECT_EQ(r.gun->currentammo, clip - 1);
    EXPECT_FLOAT_EQ(r.firer->inaccuracy, r.gun->spreadNormal);
}

TEST(Shield, TheLoadoutDoesNotReachIt) {
    ShieldRig r;
    // The selector keeps these three lists side by side, one entry per weapon, so they must grow
    // together.
    r.selector->Weapons.emplace_back(r.go);
    r.selector->HaveWeapons.push_back(false);
    r.selector->WeaponsAmmo.push_back(0);
    r.selector->SetDefaultGuns({GunItem{1, 5, 7}});
    // Had the loadout's 5 or 7 been applied, these values would have changed.
    EXPECT_EQ(r.gun->clipSize, 20);
    EXPECT_EQ(r.gun->ammo, 200 - 0);
}
