/*
 * Steps a molotov weapon through simulated time and checks its flames, bottle counts and
 * weapon-switch lock at chosen moments. BottleRig builds the weapon with clips of known length, so
 * each expected moment can be worked out from the 1 s throw and the 0.6 s take-next. A bottle
 * leaves currentammo when it is released, and one moves from ammo to currentammo during the
 * take-next. Thrown bottles are found by their clone name, and countNamed renames those it counts,
 * so a repeated count sees only bottles thrown since the last one.
 */
#include <gtest/gtest.h>

#include "GunsDRig.h"
#include "game/weapons/molotov.h"

using namespace gunsd;

namespace {

constexpr float kThrow = 1.0f;  // fire clip, T
// Length of the reload clip. The next bottle is counted half-way, 0.3 s in, which is 1.3 s after
// the throw began.
constexpr float kTakeNext = 0.6f;

struct BottleRig : rig::Rig {
    engine::GameObject* go = nullptr;
    molotov* bottle = nullptr;
    engine::GameObject* lighter = nullptr;
    engine::GameObject* wick = nullptr;
    engine::GameObject* hand = nullptr;

    // The weapon stays inactive until its clips, child objects and counts are set, because
    // activating it starts the ready clip. The two arguments are the bottles in reserve and the
    // bottle in hand.
    BottleRig(int reserve, int inHand) : Rig(1) {
        go = engine::GameObject::create("Molotov");
        go->setActive(false);
        go->addComponent<engine::Animation>();
        bottle = go->addComponent<molotov>();
        bottle->fireAnim = engine::AnimationClip::create("throw", kThrow);
        // At speed 1 the throw lasts exactly kThrow, which the expected times rely on.
        bottle->fireAnimSpeed = 1;
        bottle->reloadAnim = engine::AnimationClip::create("next", kTakeNext);
        bottle->readyAnim = engine::AnimationClip::create("ready", 0.2f);
        bottle->hideAnim = engine::AnimationClip::create("hide", 0.3f);
        bottle->emptyAnim = engine::AnimationClip::create("empty", 0.5f);
        bottle->idleAnim = engine::AnimationClip::create("idle", 1.0f, engine::WrapMode::Loop);
        bottle->myAudioSource = go->addComponent<engine::AudioSource>();
        bottle->myAudioSource->setPlayOnAwake(false);
        bottle->emptySound = engine::AudioClip::create("click", 0.3f);
        bottle->projectile = thing("Bottle");
        bottle->player = player;
        lighter = child("Lighter");
        wick = child("Wick");
        hand = child("Hand");
        bottle->lighterparticles = lighter;
        bottle->bottleparticles = wick;
        bottle->handmolotov = hand;
        bottle->ammo = reserve;
        bottle->currentammo = inHand;
        go->setActive(true);
        seconds(0.4f);  // ready clip done, idling
    }
    // Hangs the object under the weapon, so hiding the weapon hides it as well. The tests read
    // activeSelf(), which tells the child's own switch apart from its parent's.
    engine::GameObject* child(const char* name) {
        engine::GameObject* c = engine::GameObject::create(name);
        c->transform()->setParent(go->transform(), false);
        return c;
    }
};

}  // namespace

TEST(Molotov, LightsThrowsAtTwoThirdsAndTakesTheNextBottle) {
    BottleRig r(2, 1);
    hold("Fire1");
    frames(1);
    release("Fire1");
    struct Step {
        float at;
        bool lighter, wick, hand;
        int inHand, reserve;
        bool locked;
    };
    // Times from the throw; lighter to 0.3 T, wick to 1.0 T, release at 0.64 T, the next
    // bottle half-way through its clip, unlocked at its end.
    const Step steps[] = {
        {0.15f, true, false, true, 1, 2, false}, {0.5f, false, true, true, 1, 2, false},
        {0.8f, false, true, false, 0, 2, false}, {1.15f, false, false, true, 0, 2, true},
        {1.45f, false, false, true, 1, 1, true}, {1.75f, false, false, true, 1, 1, false},
    };
    float now = 0;
    for (const Step& s : steps) {
        // The table holds times since the throw, so only the difference is waited: 0.15 s, then
        // 0.35 s, then 0.3 s and so on.
        seconds(s.at - now);
        now = s.at;
        SCOPED_TRACE(s.at);
        EXPECT_EQ(r.lighter->activeSelf(), s.lighter);
        EXPECT_EQ(r.wick->activeSelf(), s.wick);
        EXPECT_EQ(r.hand->activeSelf(), s.hand);
        EXPECT_EQ(r.bottle->currentammo, s.inHand);
        EXPECT_EQ(r.bottle->ammo, s.reserve);
        EXPECT_EQ(r.selector->canswitch, !s.locked);
    }
    engine::GameObject* thrown = engine::GameObject::find("Bottle(Clone)");
    ASSERT_NE(thrown, nullptr);
    engine::Vec3 v = thrown->getComponent<engine::Rigidbody>()->velocity();
    // A quarter up for each part forward. Comparing the ratio keeps the check independent of the
    // throwing force, and it holds in flight because the template's body has gravity off.
    EXPECT_NEAR(v.y / v.z, 0.25f, 1e-3f);
}

TEST(Molotov, TheLastBottleLeavesItEmptyAndFireOnlyClicks) {
    BottleRig r(0, 1);
    hold("Fire1");
    frames(1);
    release("Fire1");
    seconds(1.1f);
    EXPECT_FALSE(r.bottle->canfire);
    EXPECT_EQ(r.bottle->currentammo, 0);
    // This also renames the bottle, so the zero expected after two more seconds of held fire means
    // that no new one appeared.
    EXPECT_EQ(countNamed("Bottle(Clone)"), 1);
    hold("Fire1");
    seconds(2);
    EXPECT_EQ(countNamed("Bottle(Clone)"), 0);
    EXPECT_TRUE(r.bottle->myAudioSource->isPlaying());  // the click
    // A refill of an empty bottle weapon only changes the reserve.
    r.bottle->pickAmmo(3);
    frames(2);
    EXPECT_EQ(r.bottle->ammo, 3);
    EXPECT_EQ(r.bottle->currentammo, 0);
}

TEST(Molotov, HeldFireThrowsAgainOnceTheNextBottleIsInHand) {
    BottleRig r(3, 1);
    hold("Fire1");
    // One full round takes 1.0 + 0.6 = 1.6 s, so at 1.7 s the second throw has begun but its
    // bottle is still in the hand.
    seconds(kThrow + kTakeNext + 0.1f);
    EXPECT_EQ(countNamed("Bottle(Clone)"), 1);
    // At 2.4 s the second release, due near 1.6 + 0.64 = 2.24 s, has passed. The second take-next
    // has not reached its half-way point, so the reserve has dropped only from 3 to 2.
    seconds(0.7f);
    EXPECT_EQ(countNamed("Bottle(Clone)"), 1);  // the second bottle left the hand
    EXPECT_EQ(r.bottle->ammo, 2);
}

// Put away mid-throw: cut after the release (empty hand) or inside the take-next.
TEST(Molotov, PutAwayMidThrowNeitherLosesNorDuplicatesABottle) {
    // At 0.8 s the hand is empty and the throw clip still runs; at 1.1 s the take-next has begun
    // but not counted its bottle; at 1.4 s it has.
    for (float cut : {0.8f, 1.1f, 1.4f}) {
        SCOPED_TRACE(cut);
        BottleRig r(2, 1);
        hold("Fire1");
        frames(1);
        release("Fire1");
        seconds(cut);
        r.go->setActive(false);
        // Hiding the weapon must itself release the switch lock and the reload flag, since the
        // interrupted clip will not reach its end to do so.
        EXPECT_TRUE(r.selector->canswitch);
        EXPECT_FALSE(r.bottle->isreloading);
        r.go->setActive(true);
        r.bottle->doNormal();
        seconds(kTakeNext + 0.3f);
        // Three bottles less the one thrown leave two, wherever the cut fell. The next line adds
        // that one of them is in the hand, so the interrupted take-next was made good once and not
        // twice.
        EXPECT_EQ(r.bottle->currentammo + r.bottle->ammo, 2);
        EXPECT_EQ(r.bottle->currentammo, 1);
        EXPECT_TRUE(r.selector->canswitch);
        EXPECT_EQ(countNamed("Bottle(Clone)"), 1);
    }
}
