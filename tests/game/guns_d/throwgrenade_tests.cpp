#include <gtest/gtest.h>

#include "GunsDRig.h"
#include "game/weapons/throwgrenade.h"

using namespace gunsd;

namespace {

// A hand with a 1.2 s throw clip and two grenades in the selector, so a second throw is refused
// because of the clip and not for lack of grenades.
struct ThrowerRig : rig::Rig {
    engine::GameObject* hand = nullptr;
    throwgrenade* thrower = nullptr;

    ThrowerRig() : Rig(1) {
        hand = engine::GameObject::create("Thrower");
        hand->setActive(false);
        hand->addComponent<engine::Animation>()->addClip("throwAnim", 1.2f);
        thrower = hand->addComponent<throwgrenade>();
        thrower->projectile = thing("Grenade");
        thrower->player = player;
        hand->setActive(true);
        selector->grenade = 2;
    }
};

}  // namespace

TEST(Thrower, TakesOneGrenadeAndReleasesItAfterTheDelayForwardAndAQuarterUp) {
    ThrowerRig r;
    r.thrower->throwstuff();
    EXPECT_EQ(r.selector->grenade, 1);
    seconds(0.9f);
    EXPECT_EQ(engine::GameObject::find("Grenade(Clone)"), nullptr);
    // Nothing at 0.9 s and a grenade at 1.05 s puts the release between the two.
    seconds(0.15f);
    engine::GameObject* g = engine::GameObject::find("Grenade(Clone)");
    ASSERT_NE(g, nullptr);
    // Two frames let the launch take effect on the body before its velocity is read.
    frames(2);
    engine::Vec3 v = g->getComponent<engine::Rigidbody>()->velocity();
    EXPECT_GT(v.z, 0);
    EXPECT_NEAR(v.y / v.z, 0.25f, 1e-3f);
    EXPECT_NEAR(v.x, 0, 1e-4f);
}

TEST(Thrower, RefusesWithoutGrenadesOrWhileTheThrowPlays) {
    ThrowerRig r;
    r.thrower->throwstuff();
    r.thrower->throwstuff();  // the throw clip still plays
    EXPECT_EQ(r.selector->grenade, 1);
    seconds(1.3f);
    EXPECT_EQ(countNamed("Grenade(Clone)"), 1);

    r.selector->grenade = 0;
    r.thrower->throwstuff();
    // Long enough for a release to have happened. The earlier grenade was renamed by the first
    // count, so zero means no new one.
    seconds(1.2f);
    EXPECT_EQ(countNamed("Grenade(Clone)"), 0);
    EXPECT_EQ(r.selector->grenade, 0);
}

TEST(Thrower, HiddenBeforeTheReleaseGivesTheGrenadeBack) {
    ThrowerRig r;
    r.thrower->throwstuff();
    seconds(0.5f);
    // At 0.5 s the grenade is paid for but not yet released, so hiding must put the count back
    // from 1 to 2.
    r.hand->setActive(false);
    EXPECT_EQ(r.selector->grenade, 2);
    seconds(1.0f);
    EXPECT_EQ(engine::GameObject::find("Grenade(Clone)"), nullptr);
}

// The hand put away during a throw: before the grenade leaves it (1 s) the grenade goes back
// to the count and nothing flies; after it, the grenade is gone from the count and flying.
TEST(Thrower, AThrowCutBeforeTheReleaseIsRefundedAndOneCutAfterItIsNot) {
    struct Case {
        float hiddenAt;  // seconds after "throwstuff"
        int grenadesLeft;
        int thrown;
    };
    const Case cases[] = {{0.05f, 2, 0}, {0.5f, 2, 0}, {0.95f, 2, 0}, {1.05f, 1, 1}, {1.15f, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hiddenAt);
        ThrowerRig r;
        r.thrower->throwstuff();
        ASSERT_EQ(r.selector->grenade, 1);
        seconds(c.hiddenAt);
        r.hand->setActive(false);
        EXPECT_EQ(r.selector->grenade, c.grenadesLeft);
        // Shown and hidden again later: a throw is never refunded twice.
        r.hand->setActive(true);
        r.hand->setActive(false);
        EXPECT_EQ(r.selector->grenade, c.grenadesLeft);
        seconds(1.2f);
        EXPECT_EQ(countNamed("Grenade(Clone)"), c.thrown);
    }
}

TEST(Thrower, APlayerWithoutSelectorThrowsNothing) {
    ThrowerRig r;
    engine::GameObject* turret = engine::GameObject::create("Turret");
    // The turret has no selector to take a grenade from, so the call ends without a throw and the
    // soldier's count is untouched.
    r.thrower->player = turret;
    r.thrower->throwstuff();
    seconds(1.2f);
    EXPECT_EQ(engine::GameObject::find("Grenade(Clone)"), nullptr);
    EXPECT_EQ(r.selector->grenade, 2);
}

// The rifle's grenade button reaches the real thrower under it.
TEST(Thrower, TheRifleGrenadeButtonThrowsOncePerSecond) {
    ThrowerRig r;
    // The rifle's existing grenade hand gets the real thrower as well, so the button's message
    // reaches it.
    engine::GameObject* child = r.gun(0)->grenadethrower.get();
    auto* t = child->addComponent<throwgrenade>();
    t->projectile = thing("Grenade");
    t->player = r.player;
    r.arm(0, 20, 100);
    hold("ThrowGrenade");
    seconds(0.5f);
    release("ThrowGrenade");
    // Half a second of holding the button costs one grenade, not one per frame.
    EXPECT_EQ(r.selector->grenade, 1);
    seconds(2);
    EXPECT_EQ(countNamed("Grenade(Clone)"), 0);  // the rig's throw clip (0.8 s) hides it first
    EXPECT_EQ(r.selector->grenade, 2);
}
