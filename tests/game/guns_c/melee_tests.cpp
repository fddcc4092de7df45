// Swings of the knife, bat and flashlight and the melee strike under the guns: when the hit
// lands, which clips swing, and what the grenade input may do meanwhile.
#include <gtest/gtest.h>

#include "GunsCRig.h"
#include "game/weapons/baseballbat.h"
#include "game/weapons/flashlight.h"
#include "game/weapons/knife.h"
#include "game/weapons/meleeWeapon.h"

using rig::Rig;

namespace {

// Knife, bat and flashlight sit in slots 0, 1 and 2, and the same number picks the weapon in at(),
// its slot and its entry in hands. Code that changes one order must change the others with it.
struct MeleeRig : Rig {
    knife* knifeW = nullptr;
    baseballbat* bat = nullptr;
    flashlight* torch = nullptr;
    // The objects named "Grenade" that stand under the slots. Tests read through counter() how
    // many throws each has received.
    engine::GameObject* hands[3] = {};

    MeleeRig() {
        knifeW = weapon<knife>(0);
        knifeW->fireAnimsA = {rig::clip("stabA1", rig::kSwingClip),
                              rig::clip("stabA2", rig::kSwingClip)};
        knifeW->fireAnimsB = {rig::clip("stabB", rig::kSwingClip)};
        knifeW->hideA = rig::clip("hideA", rig::kHideClip);
        knifeW->hideB = rig::clip("hideB", rig::kHideClip);
        knifeW->readytoA = rig::clip("readyA", rig::kReadyClip);
        knifeW->switchA = rig::clip("toA", 0.4f);
        knifeW->switchB = rig::clip("toB", 0.4f);
        bat = weapon<baseballbat>(1);
        bat->fireAnimsA = {rig::clip("batSwing", rig::kSwingClip)};
        bat->readyAnim = rig::clip("batReady", rig::kReadyClip);
        bat->hideAnim = rig::clip("batHide", rig::kHideClip);
        torch = weapon<flashlight>(2);
        torch->fireAnims = {rig::clip("torchSwing", rig::kSwingClip)};
        torch->idleAnim = rig::clip("torchIdle", 2.0f, engine::WrapMode::Loop);
        torch->readyAnim = rig::clip("torchReady", rig::kReadyClip);
        torch->hideAnim = rig::clip("torchHide", rig::kHideClip);
        SwingWeapon* all[3] = {knifeW, bat, torch};
        // One pass gives the three weapons the same player, ray origin and swing sound, so a
        // difference between them in a test comes from their clips or their own code. Each gets
        // its own thrower, which lets a test see which weapon asked for the throw.
        for (int i = 0; i < 3; ++i) {
            all[i]->player = player->transform();
            all[i]->rayfirer = eye->transform();
            all[i]->fireSounds = {engine::AudioClip::create("whoosh", 0.2f)};
            hands[i] = attachment(slots[i], "Grenade", "throwAnim");
            all[i]->grenadethrower = hands[i]->transform();
        }
        finish();
        selector->grenade = 3;
    }
    // Returns the common base type so that one test body can drive all three weapons. The id is
    // not range-checked and must be 0, 1 or 2.
    SwingWeapon* at(int id) const {
        SwingWeapon* all[3] = {knifeW, bat, torch};
        return all[id];
    }
};

TEST(MeleeSwing, HitLandsThreeTenthsAfterTheSwingAndHeldFireSwingsAgainAfterTheClip) {
    for (int id = 0; id < 3; ++id) {
        MeleeRig r;
        r.show(id);
        rig::hold("Fire1");
        rig::frames(1);
        ASSERT_TRUE(r.at(id)->myanimation->isPlaying()) << id;
        // Read after the frame that started the swing, so the measured times can be off by about a
        // frame; the tolerances of one kDt allow for that.
        float start = engine::Time::time();
        std::vector<float> hits;
        float last = 0;
        while (engine::Time::time() - start < 1.4f) {
            rig::frames(1);
            // A hit is noticed as a rise in the enemy's total loss. Two hits in one frame would be
            // recorded as one, which the check of the total against 150 would reveal.
            if (r.enemyLoss() > last) {
                hits.push_back(engine::Time::time() - start);
                last = r.enemyLoss();
            }
        }
        ASSERT_EQ(hits.size(), 3u) << id;
        EXPECT_NEAR(hits[0], 0.3f, rig::kDt + 1e-3f) << id;
        // The next swing starts on the first frame after the 0.5 s clip.
        EXPECT_NEAR(hits[1] - hits[0], rig::kSwingClip, rig::kDt + 1e-3f) << id;
        EXPECT_EQ(last, 150) << id;  // 50 a hit through the firer's melee ray
        EXPECT_FLOAT_EQ(r.firer->range, 2) << id;
    }
}

TEST(MeleeSwing, KnifeSwingsAndHidesWithItsGrip) {
    MeleeRig r;
    r.show(0);
    EXPECT_TRUE(r.knifeW->isA);
    rig::hold("Fire1");
    rig::frames(1);
    rig::release("Fire1");
    auto* anim = r.knifeW->myanimation.get();
    // Grip A has two swing clips and either may be chosen, so both are accepted.
    EXPECT_TRUE(anim->isPlaying("stabA1") || anim->isPlaying("stabA2"));
    rig::seconds(rig::kSwingClip + 0.05f);
    rig::hold("Aim");
    rig::frames(1);
    rig::release("Aim");
    EXPECT_TRUE(anim->isPlaying("toB"));
    // The grip has already changed on the frame the switch clip starts, not when it ends.
    EXPECT_FALSE(r.knifeW->isA);
    // Outlasts the 0.4 s switch clip, so the next press is made with grip B settled.
    rig::seconds(0.45f);
    rig::hold("Fire1");
    rig::frames(1);
    rig::release("Fire1");
    EXPECT_TRUE(anim->isPlaying("stabB"));
    rig::seconds(rig::kSwingClip + 0.05f);
    r.slots[0]->broadcastMessage("doRetract");
    EXPECT_TRUE(anim->isPlaying("hideB"));
    // Readying again starts from grip A.
    r.slots[0]->broadcastMessage("doNormal");
    EXPECT_TRUE(r.knifeW->isA);
    EXPECT_TRUE(anim->isPlaying("readyA"));
}

TEST(MeleeSwing, FlashlightIdlesSlowlyAndThrowsOnlyWhileIdling) {
    MeleeRig r;
    r.show(2);
    auto* anim = r.torch->myanimation.get();
    EXPECT_TRUE(anim->isPlaying("torchIdle"));
    // At this speed the 2 s idle clip takes 5 s to run once.
    EXPECT_FLOAT_EQ(anim->speed("torchIdle"), 0.4f);
    rig::hold("Fire1");
    rig::frames(1);
    rig::release("Fire1");
    ASSERT_TRUE(anim->isPlaying("torchSwing"));
    // The button stays down from here to the end. The same press is thus ignored during the swing
    // and answered once the swing is over, and holding it still gives just one throw.
    rig::hold("ThrowGrenade");
    rig::frames(10);
    EXPECT_EQ(r.counter(r.hands[2])->throws, 0);
    rig::seconds(rig::kSwingClip);  // back to idling, the throw goes
    EXPECT_EQ(r.counter(r.hands[2])->throws, 1);
    EXPECT_TRUE(r.torch->retract);
}

TEST(MeleeSwing, BatCannotSwingWhileRetractedForAThrow) {
    MeleeRig r;
    r.show(1);
    rig::hold("ThrowGrenade");
    rig::frames(1);
    rig::release("ThrowGrenade");
    ASSERT_TRUE(r.bat->retract);
    rig::hold("Fire1");
    // Fire is held while the bat is retracted. A swing begun in this time would land 0.3 s later
    // and show up as damage, so zero loss proves that none started early.
    rig::seconds(rig::kThrowClip - 0.1f);
    EXPECT_EQ(r.enemyLoss(), 0);
    EXPECT_FALSE(r.bat->canfire);
    rig::seconds(0.5f);
    EXPECT_FALSE(r.bat->retract);
    // Fire has been held for 1.2 s by now. The loss is exactly one hit because the next would
    // follow the first by another 0.5 s clip.
    EXPECT_EQ(r.enemyLoss(), 50);
}

TEST(MeleeSwing, ShowsNoAmmunitionAndHidesTheCrosshair) {
    MeleeRig r;
    r.show(1);
    EXPECT_EQ(r.selector->WeaponsAmmo[1], -1);
    EXPECT_EQ(r.selector->currentammo, 0);
    EXPECT_FALSE(r.selector->AIM->activeSelf());
    // The flashlight adds nothing to its slot's count.
    r.selector->SetDefaultGuns({GunItem{2, 20, 60}});
    rig::seconds(0.8f);
    EXPECT_EQ(r.selector->WeaponsAmmo[2], 0);
}

TEST(MeleeStrike, StrikesAfterItsDelayAndIgnoresAMessageDuringTheStrike) {
    Rig r;
    r.finish();
    auto* go = engine::GameObject::create("Strike");
    // Kept inactive until its fields are filled, so the component does not become active with its
    // clip, sound or ray origin unset.
    go->setActive(false);
    go->addComponent<engine::Animation>();
    auto* strike = go->addComponent<meleeWeapon>();
    strike->rayfirer = r.eye->transform();
    strike->attackAnims = {rig::clip("punch", 0.6f)};
    strike->myAudioSource = go->addComponent<engine::AudioSource>();
    strike->attackSound = engine::AudioClip::create("thud", 0.3f);
    go->setActive(true);
    go->sendMessage("melee");
    // The sound starts with the message itself, ahead of the damage.
    EXPECT_TRUE(strike->myAudioSource->isPlaying());
    rig::seconds(0.15f);
    EXPECT_EQ(r.enemyLoss(), 0);
    // Sent 0.15 s into the 0.6 s clip. Had it started or queued a second strike, the loss would
    // pass 50 by the check at 0.75 s.
    go->sendMessage("melee");  // still striking
    rig::seconds(0.1f);
    EXPECT_EQ(r.enemyLoss(), 50);
    rig::seconds(0.5f);
    EXPECT_EQ(r.enemyLoss(), 50);
    // By now 0.75 s have passed since the first message, so the clip has ended and a new strike is
    // accepted.
    go->sendMessage("melee");
    rig::seconds(0.25f);
    EXPECT_EQ(r.enemyLoss(), 100);
}

}  // namespace
