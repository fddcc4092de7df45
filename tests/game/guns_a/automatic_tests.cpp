/*
 * Drives three automatic guns through simulated frames: a machinegun whose belt parts follow the
 * clip count, a minigun that must spin up before it shoots, and an akimboShooter that fires from
 * two sides in turn. Small fixture structs put the gun in slot 1 through addGun and then set the
 * extra clips, sources and parts it needs. A test presses buttons, steps frames and reads the
 * gun's public fields. The belt answers a changed clip count on a later frame, so the order of
 * writes, frames and checks matters.
 */
#include <gtest/gtest.h>

#include "GunsRig.h"
#include "game/player/playercontroller.h"
#include "game/weapons/akimboShooter.h"
#include "game/weapons/machinegun.h"
#include "game/weapons/minigun.h"

using rig::Rig;

namespace {

// Holds each cartridge part twice, in the gun's bullet1 to bullet8 and in belt in the same order,
// so belt[i] is the gun's cartridge i + 1. The constructor leaves the gun unarmed: each test picks
// its own clip and reserve through arm.
struct BeltRig {
    Rig r{3};
    machinegun* gun;
    std::vector<engine::GameObject*> belt;

    BeltRig() {
        gun = guns::addGun<machinegun>(r, 1);
        gun->reload2Anim = guns::clip("reload2", 0.6f);
        engine::GameObject* go = r.guns[1];
        for (int i = 1; i <= 8; ++i) belt.push_back(guns::part(go, "b" + std::to_string(i)));
        gun->bullet1 = belt[0];
        gun->bullet2 = belt[1];
        gun->bullet3 = belt[2];
        gun->bullet4 = belt[3];
        gun->bullet5 = belt[4];
        gun->bullet6 = belt[5];
        gun->bullet7 = belt[6];
        gun->bullet8 = belt[7];
    }
    // One character per cartridge with bullet1 leftmost, so "11111100" means that bullet7 and
    // bullet8 are hidden.
    std::string shown() const {
        std::string s;
        for (auto* b : belt) s += b->activeSelf() ? '1' : '0';
        return s;
    }
    // Finds nextbullet by pointer and gives its number counted from 1. The result 0 means that it
    // points at none of the eight parts, which is what the tests expect while the clip is 7 or
    // more.
    int next() const {
        for (int i = 0; i < 8; ++i) {
            if (gun->nextbullet.get() == belt[i]) return i + 1;
        }
        return 0;
    }
};

}  // namespace

// Below 7 the belt shows one cartridge more than the clip holds, and the next one is the last
// shown: clip 5 shows six and names number 6. Clip 0 breaks this pattern, so it is checked apart
// from the table.
TEST(MachineGunBelt, CartridgesFollowTheClipCount) {
    struct Row {
        int clip;
        const char* shown;
        int next;
    };
    // 7 leaves the belt as it was (everything shown from the full belt before it).
    const Row rows[] = {{20, "11111111", 0}, {8, "11111111", 0}, {7, "11111111", 0},
                        {5, "11111100", 6},  {4, "11111000", 5}, {1, "11000000", 2}};
    // One rig serves all the rows, so their order counts: the row for 7 passes only because the
    // rows before it left the belt full.
    BeltRig b;
    b.r.arm(1, 20, 0);
    for (const Row& row : rows) {
        b.gun->currentammo = row.clip;
        rig::frames(1);
        EXPECT_EQ(b.shown(), row.shown) << "clip " << row.clip;
        EXPECT_EQ(b.next(), row.next) << "clip " << row.clip;
    }
    // Empty with no reserve: nothing shown, the next cartridge is the first, firing locked.
    b.gun->currentammo = 0;
    rig::frames(1);
    EXPECT_EQ(b.shown(), "00000000");
    EXPECT_EQ(b.next(), 1);
    EXPECT_FALSE(b.gun->canfire);
}

TEST(MachineGunBelt, AShotHidesTheNextCartridge) {
    BeltRig b;
    b.r.arm(1, 20, 100);
    b.gun->currentammo = 5;
    // This frame lets the belt settle for a clip of 5. Without it nextbullet would still be the
    // one set for the full clip.
    rig::frames(1);
    ASSERT_EQ(b.next(), 6);
    rig::hold("Fire1");
    rig::frames(1);
    rig::release("Fire1");
    rig::frames(1);  // the belt follows on the frame after the shot
    EXPECT_EQ(b.gun->currentammo, 4);
    EXPECT_EQ(b.shown(), "11111000");
    EXPECT_EQ(b.next(), 5);
}

TEST(MachineGunReload, ShortClipForANearlyEmptyBeltOrASmallReserve) {
    struct Row {
        int clip, reserve;
        const char* clip2;
    };
    // 10 with 4 in reserve would shrink the clip: the press is refused; an empty belt with a
    // reserve of 4 reloads by itself with the short clip.
    const Row rows[] = {{3, 200, "reload2"}, {10, 200, "reload"}, {10, 4, ""}, {0, 4, "reload2"}};
    // Each row gets a new rig, since a reload started by one row would still be running in the
    // next.
    for (const Row& row : rows) {
        BeltRig b;
        b.r.arm(1, 20, row.reserve);
        b.gun->currentammo = row.clip;
        rig::hold("Reload");
        rig::frames(1);
        rig::release("Reload");
        auto* anim = b.r.guns[1]->getComponent<engine::Animation>();
        // An empty string stands for no reload clip playing, which is how the refused press in the
        // 10/4 row is recognized.
        std::string playing = anim->isPlaying("reload2")  ? "reload2"
                              : anim->isPlaying("reload") ? "reload"
                                                          : "";
        EXPECT_EQ(playing, row.clip2) << row.clip << "/" << row.reserve;
    }
}

// The clip count changes long before the reload ends. With a 1 s clip the refill is due at about
// 0.33 s, so the checks stand just before it, at 0.30 s, and just after it, at 0.40 s, both
// counted from the press frame.
TEST(MachineGunReload, RefillComesAtAThirdOfTheClip) {
    BeltRig b;
    b.r.arm(1, 20, 200);
    b.gun->currentammo = 10;  // long reload, 1 s
    rig::hold("Reload");
    rig::frames(1);
    rig::release("Reload");
    rig::seconds(0.30f);
    EXPECT_EQ(b.gun->currentammo, 10);
    rig::seconds(0.1f);
    EXPECT_EQ(b.gun->currentammo, 20);
    EXPECT_TRUE(b.gun->isreloading);
    // Brings the total to 1.05 s, just past the end of the clip, when the reload flag clears and
    // switching is allowed again.
    rig::seconds(0.65f);
    EXPECT_FALSE(b.gun->isreloading);
    EXPECT_TRUE(b.r.selector->canswitch);
}

namespace {

// Replaces the common 0.5 s fire clip with one of 0.1 s, and arms the gun last, when barrels,
// servo source and sound are in place.
struct SpinRig {
    Rig r{3};
    minigun* gun;
    SpinRig() {
        gun = guns::addGun<minigun>(r, 1);
        gun->fireAnim = guns::clip("fire", 0.1f);
        gun->barrels = guns::part(r.guns[1], "Barrels");
        gun->barrelrotatedirection = {0, 0, 1};
        gun->servoAudioSource = r.guns[1]->addComponent<engine::AudioSource>();
        gun->servoAudioSource->setPlayOnAwake(false);
        gun->servosound = engine::AudioClip::create("servo", 1.0f);
        r.arm(1, 50, 100);
    }
};

}  // namespace

TEST(MinigunSpin, FirstShotWaitsForTheSpin) {
    SpinRig s;
    ASSERT_EQ(s.gun->currentammo, 50);
    std::vector<float> times = guns::shotTimes(s.gun, 0.3f);
    // Without a shot the vector is empty and times[0] below would read past its end.
    ASSERT_FALSE(times.empty());
    // 600 x (1 - (1 - 2/60)^k) passes 100 on the sixth frame.
    EXPECT_NEAR(times[0], 0.1f, 0.02f);
    EXPECT_GE(s.gun->wantedspeed, 100);
    EXPECT_TRUE(s.gun->servoAudioSource->isPlaying());
}

TEST(MinigunSpin, ShotsResumeAtOnceWhileTheBarrelsStillTurn) {
    SpinRig s;
    // Half a second is 30 frames, which by the same formula brings the spin to about 383. That
    // leaves room for it to decay during the pause and still be above 100.
    guns::shotTimes(s.gun, 0.5f);
    rig::seconds(0.5f);  // released: the spin decays but stays above 100
    EXPECT_GT(s.gun->wantedspeed, 100);
    std::vector<float> times = guns::shotTimes(s.gun, 0.2f);
    ASSERT_FALSE(times.empty());
    // Under 0.02 s means the very first frame, with no new wait for the spin.
    EXPECT_LT(times[0], 0.02f);
    // Long after release the spin is gone and the servo stops.
    rig::seconds(5);
    EXPECT_LT(s.gun->wantedspeed, 0.3f);
    EXPECT_FALSE(s.gun->servoAudioSource->isPlaying());
}

TEST(MinigunSpin, SpunBarrelsFireWhileRunning) {
    SpinRig s;
    s.r.player->addComponent<playercontroller>();
    auto* pc = s.r.player->getComponent<playercontroller>();
    s.gun->playercontrol = pc;
    guns::shotTimes(s.gun, 0.3f);
    // Set only after the first burst, so the barrels already turn when the player starts running.
    // The count is taken again here so that the shots of that burst don't satisfy the check.
    pc->running = true;
    int before = s.gun->currentammo;
    guns::shotTimes(s.gun, 0.3f);
    EXPECT_LT(s.gun->currentammo, before);
}

TEST(MinigunHandOff, AGrenadeCutOffBySwitchingLeavesGrenadesUsable) {
    SpinRig s;
    s.r.selector->grenade = 3;
    rig::seconds(1.0f);
    rig::hold("ThrowGrenade");
    rig::frames(1);
    rig::release("ThrowGrenade");
    ASSERT_FALSE(s.gun->canfire2);
    // No frame runs between the two calls and the checks, so canfire2 and retract have to be
    // restored by the hiding and showing themselves, not by a later update.
    s.r.guns[1]->setActive(false);
    s.r.guns[1]->setActive(true);
    EXPECT_TRUE(s.gun->canfire2);
    EXPECT_FALSE(s.gun->retract);
}

namespace {

// Gives each side its own clip, source, muzzle and shell position. The muzzles start hidden, so a
// visible one shows that its side has fired.
struct PairRig {
    Rig r{3};
    akimboShooter* gun;
    PairRig() {
        gun = guns::addGun<akimboShooter>(r, 1);
        engine::GameObject* go = r.guns[1];
        gun->fireAnim1 = guns::clip("fire1", 0.3f);
        gun->fireAnim2 = guns::clip("fire2", 0.3f);
        gun->fireAudioSource1 = go->addComponent<engine::AudioSource>();
        gun->fireAudioSource2 = go->addComponent<engine::AudioSource>();
        gun->fireAudioSource1->setPlayOnAwake(false);
        gun->fireAudioSource2->setPlayOnAwake(false);
        gun->muzzle1 = guns::part(go, "m1", false);
        gun->muzzle2 = guns::part(go, "m2", false);
        gun->shell = guns::shellTemplate();
        gun->shellPos1 = guns::part(go, "s1");
        gun->shellPos2 = guns::part(go, "s2");
    }
};

}  // namespace

TEST(AkimboFire, SidesTakeTurnsStartingWithSideOne) {
    PairRig p;
    p.r.arm(1, 5, 0);
    auto* anim = p.r.guns[1]->getComponent<engine::Animation>();
    // The trace counts a clip as started when it was not playing in the sample before. Turns
    // between two clips are therefore seen one by one.
    guns::ClipTrace trace{anim, {"fire1", "fire2"}};
    rig::hold("Fire1");
    // Five shots of 0.3 s take 1.5 s, so 2 s is enough to empty the clip, and the reserve of 0
    // keeps a reload from filling it again.
    trace.run(2.0f);
    rig::release("Fire1");
    std::vector<std::string> expected{"fire1", "fire2", "fire1", "fire2", "fire1"};
    EXPECT_EQ(trace.started, expected);
    EXPECT_EQ(p.gun->currentammo, 0);
    // An odd clip ends on side 1, so the next shot is side 2's.
    EXPECT_TRUE(p.gun->fireleft);
    rig::seconds(0.2f);
    EXPECT_EQ(guns::shellCount(), 5);
}

TEST(AkimboFire, EachSideUsesItsOwnSourceAndMuzzle) {
    PairRig p;
    p.r.arm(1, 10, 0);
    rig::hold("Fire1");
    rig::frames(1);
    EXPECT_TRUE(p.gun->fireAudioSource1->isPlaying());
    EXPECT_FALSE(p.gun->fireAudioSource2->isPlaying());
    EXPECT_TRUE(p.gun->muzzle1->activeSelf());
    EXPECT_FALSE(p.gun->muzzle2->activeSelf());
    // The first shot's clip is over by now and the held button has brought side two's shot, so its
    // source is the one to check.
    rig::seconds(0.3f);
    rig::release("Fire1");
    EXPECT_TRUE(p.gun->fireAudioSource2->isPlaying());
}

TEST(AkimboAim, CrosshairStaysUpWhileAiming) {
    PairRig p;
    engine::GameObject* aim = engine::GameObject::create("AIM");
    p.r.selector->AIM = aim;
    p.r.arm(1, 10, 0);
    p.r.guns[1]->broadcastMessage("ZoomPressed");
    rig::seconds(0.5f);
    // The target field equal to the aim field proves that the gun really is aiming, without which
    // the crosshair check would mean little.
    EXPECT_EQ(p.gun->weaponnextfield, p.gun->weaponaimFOV);
    EXPECT_TRUE(aim->activeSelf());
}
