/*
 * Drives the weapon selector through input, direct calls and simulated time, then reads back the
 * current slot, the gun shown, the ammo counts and the HUD texts. Reserve ammo is held twice, in
 * the selector's per-slot counts and in each gun, and the pickup tests check that the two agree.
 * Time matters throughout: a switch shows its gun half a second after it starts, and cycling is
 * accepted only once an interval has passed. The tests therefore let the clock run past those
 * delays before they look, or stop inside them on purpose.
 */
#include <gtest/gtest.h>

#include "WeaponRig.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using rig::Rig;

namespace {

// Sets ownership without starting a switch: the ids go in first because setHaveWeapons() works
// from them, and the current slot is then written directly, so no gun is brought up.
void own(Rig& r, std::vector<int> ids, int current) {
    r.selector->unlockedGunsIds = ids;
    r.selector->setHaveWeapons();
    r.selector->currentWeapon = current;
}

// One "CycleWeapons" input on the next frame: +1 / -1 the axis, 0 the button.
void cycle(int how) {
    if (how == 0) {
        engine::Input::setButtonDown("CycleWeapons");
    } else {
        engine::Input::setAxis("CycleWeapons", float(how));
    }
    rig::frames(1);
    // Both inputs are let go, whichever was used, and a frame runs with them released, so the next
    // call counts as a fresh press.
    engine::Input::setButtonUp("CycleWeapons");
    engine::Input::setAxis("CycleWeapons", 0);
    rig::frames(1);
}

}  // namespace

// One cycling step; from is also what previousWeapon must hold afterwards, even when the step ends
// on the same slot.
struct CycleCase {
    std::vector<int> owned;
    int from;
    int how;  // +1 forward axis, -1 backward axis, 0 the button (forward)
    int to;
};

class SelectorCycle : public ::testing::TestWithParam<CycleCase> {};

TEST_P(SelectorCycle, PicksTheNextOwnedSlot) {
    const CycleCase& c = GetParam();
    Rig r(7);
    own(r, c.owned, c.from);
    rig::seconds(2.1f);  // nothing switches before the first interval
    cycle(c.how);
    EXPECT_EQ(r.selector->currentWeapon, c.to);
    EXPECT_EQ(r.selector->previousWeapon, c.from);
}

// The rows cover wrapping and gaps: with 0, 2 and 5 owned, forward from 5 passes the empty slot 6
// and wraps to 0, and backward from 2 skips 1. A single owned gun leads back to itself, and with
// none owned the result is 0 in either direction.
INSTANTIATE_TEST_SUITE_P(
    Table, SelectorCycle,
    ::testing::Values(CycleCase{{0, 2, 5}, 5, +1, 0}, CycleCase{{0, 2, 5}, 0, -1, 5},
                      CycleCase{{0, 2, 5}, 2, -1, 0}, CycleCase{{0, 2, 5}, 2, 0, 5},
                      CycleCase{{3, 5}, 3, -1, 5}, CycleCase{{3, 5}, 5, +1, 3},
                      CycleCase{{3}, 3, +1, 3}, CycleCase{{}, 4, +1, 0}, CycleCase{{}, 4, -1, 0}));

TEST(SelectorLoadout, StageLoadoutOwnsItsSlotsAndShowsTheFirstHalfASecondLater) {
    Rig r(5);
    engine::GameObject* textObj = engine::GameObject::create("Ammo");
    r.selector->ammotext = textObj->addComponent<engine::Text>();
    r.selector->SetDefaultGuns({GunItem{3, 12, 60}, GunItem{1, 30, 90}});
    EXPECT_EQ(r.selector->HaveWeapons, (std::vector<bool>{false, true, false, true, false}));
    // The current slot comes from the first item of the loadout, not from the lowest id.
    EXPECT_EQ(r.selector->currentWeapon, 3);
    // Checks at 0.45 s and 0.55 s bracket the half-second delay.
    rig::seconds(0.45f);
    EXPECT_EQ(r.shownCount(), 0);
    rig::seconds(0.1f);
    EXPECT_TRUE(r.guns[3]->activeSelf());
    EXPECT_EQ(r.shownCount(), 1);
    rig::frames(2);
    EXPECT_EQ(r.gun(3)->clipSize, 12);
    // Gun 1 has its reserve although it was never shown, so the loadout reaches hidden guns too.
    EXPECT_EQ(r.gun(1)->ammo, 90);
    EXPECT_EQ(r.selector->ammotext->text(), "12 / 60");
}

TEST(SelectorLoadout, EmptyOrUnknownLoadoutChangesNothing) {
    Rig r(3);
    r.selector->SetDefaultGuns({});
    // Id 9 lies outside the three slots and must neither grow the flags nor start a switch; the 1
    // s wait is long enough for a gun to have appeared.
    r.selector->SetDefaultGuns({GunItem{9, 10, 10}});
    rig::seconds(1.0f);
    EXPECT_EQ(r.selector->HaveWeapons, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(r.shownCount(), 0);
}

TEST(SelectorCycle, SecondPressWithinTheIntervalIsDropped) {
    Rig r(4);
    own(r, {0, 1, 2}, 0);
    rig::seconds(2.1f);
    cycle(0);
    EXPECT_EQ(r.selector->currentWeapon, 1);
    // About 1 s after the accepted press is still inside the interval. The further 1.5 s brings it
    // to about 2.5 s, when a new press counts again.
    rig::seconds(1.0f);
    cycle(0);
    EXPECT_EQ(r.selector->currentWeapon, 1);
    rig::seconds(1.5f);  // not kept for later
    EXPECT_EQ(r.selector->currentWeapon, 1);
    cycle(0);
    EXPECT_EQ(r.selector->currentWeapon, 2);
}

TEST(SelectorCycle, ClimbingBlocksTheButtonAndBackwardAxisAndReloadBlocksAll) {
    Rig r(4);
    own(r, {0, 1, 2}, 1);
    rig::seconds(2.1f);
    r.selector->hideweapons = true;
    cycle(0);
    cycle(-1);
    EXPECT_EQ(r.selector->currentWeapon, 1);
    // This follows the two blocked inputs by a few frames and is still accepted, so a blocked
    // input must not start the interval afresh.
    cycle(+1);
    EXPECT_EQ(r.selector->currentWeapon, 2);

    // Waits out the interval of the last switch, so canswitch alone can be what stops the next
    // three inputs.
    rig::seconds(2.1f);
    r.selector->hideweapons = false;
    r.selector->canswitch = false;
    cycle(+1);
    cycle(0);
    cycle(-1);
    EXPECT_EQ(r.selector->currentWeapon, 2);
}

TEST(SelectorSwitch, OverlappingSwitchesLeaveExactlyOneWeaponShown) {
    Rig r(4);
    r.selector->SetDefaultGuns({GunItem{0, 10, 10}, GunItem{1, 10, 10}, GunItem{2, 10, 10}});
    rig::seconds(1.0f);
    ASSERT_TRUE(r.guns[0]->activeSelf());
    r.selector->AddWeapon(1);
    // The second switch starts 0.2 s into the first, while gun 1 is still due to appear; the first
    // must not bring up its gun as well.
    rig::seconds(0.2f);
    r.selector->AddWeapon(2);
    rig::seconds(1.0f);
    EXPECT_EQ(r.shownCount(), 1);
    EXPECT_TRUE(r.guns[2]->activeSelf());
}

TEST(SelectorSwitch, AutoFireButtonIsHiddenForGunsTwoAndSix) {
    Rig r(8);
    engine::GameObject* button = engine::GameObject::create("AutoFire");
    r.selector->autoFireBtn = button;
    // Going through the ids in order also tests the way back: the button hides at 2 and must
    // return at 3.
    for (int id = 0; id < 8; ++id) {
        r.selector->AddWeapon(id);
        rig::seconds(0.6f);
        EXPECT_EQ(button->activeSelf(), id != 2 && id != 6) << "gun " << id;
    }
}

TEST(SelectorPickup, LargerPickupClipRaisesTheCapacitySmallerChangesNothing) {
    Rig r(3);
    r.selector->SetDefaultGuns({GunItem{1, 20, 40}});
    rig::seconds(1.0f);
    genericShooter* gun = r.gun(1);
    // A partly used clip makes a refill visible: it must stay at 7 after the small pickup and jump
    // to 30 after the large one.
    gun->currentammo = 7;
    // The second argument goes to the reserve, 40 + 10 = 50; the third is the clip size, and 15 is
    // below the present 20.
    r.selector->AddWeaponWithAmmos(1, 10, 15);
    EXPECT_EQ(gun->clipSize, 20);
    EXPECT_EQ(gun->currentammo, 7);
    EXPECT_EQ(gun->ammo, 50);
    EXPECT_EQ(r.selector->WeaponsAmmo[1], 50);
    r.selector->AddWeaponWithAmmos(1, 10, 30);
    EXPECT_EQ(gun->clipSize, 30);
    EXPECT_EQ(gun->currentammo, 30);
    EXPECT_EQ(gun->ammo, 60);
}

TEST(SelectorPickup, NewGunReserveIsCountedOnceOnTheHud) {
    Rig r(3);
    r.selector->SetDefaultGuns({GunItem{0, 20, 40}});
    rig::seconds(1.0f);
    r.selector->AddWeaponWithAmmos(2, 25, 10);
    rig::seconds(0.6f);
    ASSERT_TRUE(r.guns[2]->activeSelf());
    // The gun was not owned before, so its reserve is just the 25 picked up; 50 would mean the
    // rounds were added twice.
    EXPECT_EQ(r.gun(2)->ammo, 25);
    EXPECT_EQ(r.selector->WeaponsAmmo[2], 25);
}

// Rounds picked up or bought for a slot end up once in the weapon's reserve and once in the
// HUD's count, whether the weapon was shown before, is being switched to, or never showed.
TEST(SelectorPickup, RoundsForASlotLandOnceInItsWeaponAndItsCount) {
    struct Case {
        const char* what;
        bool shownBefore;   // slot 1's weapon showed once before the rounds come
        bool duringSwitch;  // the rounds come in the 0.5 s of a switch to slot 1
        bool byPickup;      // a gun pickup (switches to it) rather than the HUD's refill
    };
    const Case cases[] = {
        {"pickup of an owned gun never shown", false, false, true},
        {"pickup of an owned gun shown before", true, false, true},
        {"refill during a switch to a gun never shown", false, true, false},
        {"refill during a switch to a gun shown before", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig r(3);
        r.selector->SetDefaultGuns({GunItem{0, 20, 40}, GunItem{1, 20, 40}});
        rig::seconds(1.0f);
        if (c.shownBefore) {
            // Shows slot 1 once and returns to slot 0, with time for each switch to finish, so all
            // cases start with gun 0 in hand.
            r.selector->AddWeapon(1);
            rig::seconds(1.0f);
            r.selector->AddWeapon(0);
            rig::seconds(1.0f);
        }
        ASSERT_TRUE(r.guns[0]->activeSelf());
        if (c.byPickup) {
            r.selector->AddWeaponWithAmmos(1, 10, 20);
        } else {
            r.selector->AddWeapon(1);
            rig::frames(3);  // the old gun is still going away
            // The refill names no slot. In mid-switch it belongs to the gun being switched to, and
            // the checks on slot 0 catch rounds given to the old one.
            r.selector->AddWeaponAmmos(10);
        }
        rig::seconds(1.0f);
        ASSERT_TRUE(r.guns[1]->activeSelf());
        // From 40, a pickup or refill of 10 gives 50; 40 would mean the rounds were lost and 60
        // that they were counted twice.
        EXPECT_EQ(r.gun(1)->ammo, 50);
        EXPECT_EQ(r.selector->WeaponsAmmo[1], 50);
        EXPECT_EQ(r.gun(0)->ammo, 40);
        EXPECT_EQ(r.selector->WeaponsAmmo[0], 40);
    }
}

// The gun still going away during a switch finishes its reload: its reserve is its own slot's.
TEST(SelectorPickup, AReloadEndingDuringASwitchCountsForTheGunThatReloaded) {
    Rig r(3);
    r.selector->SetDefaultGuns({GunItem{0, 20, 40}, GunItem{1, 20, 40}});
    rig::seconds(1.0f);
    r.selector->AddWeapon(1);
    // The call comes after the switch to 1 has begun but names no slot, so the count has to follow
    // the gun still in hand, slot 0.
    r.selector->UpdateCurrentWeaponAmmo(33);
    EXPECT_EQ(r.selector->WeaponsAmmo[0], 33);
    rig::seconds(1.0f);
    EXPECT_EQ(r.selector->WeaponsAmmo[1], 40);
}

TEST(SelectorHud, MinusOneSlotLeavesTheAmmoTextEmpty) {
    Rig r(3);
    engine::GameObject* textObj = engine::GameObject::create("Ammo");
    r.selector->ammotext = textObj->addComponent<engine::Text>();
    // Starts from a text that is not empty, so the blank result proves that the HUD cleared it.
    r.selector->ammotext->setText("x");
    r.selector->WeaponsAmmo = {-1, 0, 0};
    rig::frames(1);
    EXPECT_EQ(r.selector->ammotext->text(), "");
    r.selector->WeaponsAmmo[0] = 80;
    r.selector->currentammo = 17;
    rig::frames(1);
    EXPECT_EQ(r.selector->ammotext->text(), "17 / 80");
}

TEST(SelectorHud, GrenadeTextFollowsTheCount) {
    Rig r(2);
    engine::GameObject* textObj = engine::GameObject::create("Grenades");
    r.selector->grenadetext = textObj->addComponent<engine::Text>();
    r.selector->grenade = 4;
    rig::frames(1);
    EXPECT_EQ(r.selector->grenadetext->text(), "4");
}

TEST(SelectorAlert, FirstFirePressSetsTheFlagOnceEvenWithoutAStage) {
    Rig r(2);
    rig::hold("Fire1");
    rig::frames(1);
    EXPECT_TRUE(r.selector->firstFired);
}

TEST(SelectorZoom, ZoomPressedTogglesAndReachesTheShownWeapon) {
    Rig r(2);
    r.selector->SetDefaultGuns({GunItem{1, 20, 40}});
    // The switch has to finish first, because the zoom is passed on to the gun that is shown.
    rig::seconds(1.0f);
    r.selector->ZoomPressed();
    EXPECT_TRUE(r.selector->isZoomed);
    EXPECT_TRUE(r.gun(1)->zoom);
    r.selector->ZoomPressed();
    EXPECT_FALSE(r.selector->isZoomed);
    EXPECT_FALSE(r.gun(1)->zoom);
}
