/*
 * Checks guns whose reload or firing runs through several clips in a row: a revolver filled
 * chamber by chamber, a shotgun loaded shell by shell, and a blaster that pumps between shots. The
 * fixtures build the gun with clips of known length, and the tests work out their waits from those
 * lengths. ClipTrace records which clips started and in what order, while the ammo fields and the
 * count of thrown shells show what each step did.
 */
#include <gtest/gtest.h>

#include "GunsRig.h"
#include "game/weapons/blaster.h"
#include "game/weapons/revolver.h"
#include "game/weapons/shotgun.h"

using rig::Rig;

namespace {

// Used both to build the clips and to work out most of the waits, so a changed length moves the
// two together. The fixed waits, such as 3 s for a whole reload, must still cover the new sum.
constexpr float kOpen = 0.5f, kInsert = 0.3f, kClose = 0.4f;

// Keeps the six chamber parts in the order of bullet1 to bullet6, so a string from shown() reads
// chamber 1 first. Arming is left to the test.
struct CylinderRig {
    Rig r{3};
    revolver* gun;
    std::vector<engine::GameObject*> chambers;

    CylinderRig() {
        gun = guns::addGun<revolver>(r, 1);
        engine::GameObject* go = r.guns[1];
        gun->toreloadAnim = guns::clip("open", kOpen);
        gun->reloadlastAnim = guns::clip("close", kClose);
        gun->reloadB1Anim = guns::clip("B1", kInsert);
        gun->reloadB2Anim = guns::clip("B2", kInsert);
        gun->reloadB3Anim = guns::clip("B3", kInsert);
        gun->reloadB4Anim = guns::clip("B4", kInsert);
        gun->reloadB5Anim = guns::clip("B5", kInsert);
        gun->reloadB6Anim = guns::clip("B6", kInsert);
        for (int i = 1; i <= 6; ++i) chambers.push_back(guns::part(go, "c" + std::to_string(i)));
        gun->bullet1 = chambers[0];
        gun->bullet2 = chambers[1];
        gun->bullet3 = chambers[2];
        gun->bullet4 = chambers[3];
        gun->bullet5 = chambers[4];
        gun->bullet6 = chambers[5];
        gun->shell = guns::shellTemplate();
        gun->shellPos = guns::part(go, "ShellPos");
        gun->shellejectdelay = 0.05f;
    }
    std::string shown() const {
        std::string s;
        for (auto* c : chambers) s += c->activeSelf() ? '1' : '0';
        return s;
    }
    // Only the clips named here are watched, so a further reload clip would go unnoticed until
    // added. Clips that start in the same frame are listed in alphabetical order.
    guns::ClipTrace trace() const {
        return guns::ClipTrace(r.guns[1]->getComponent<engine::Animation>(),
                               {"open", "close", "B1", "B2", "B3", "B4", "B5", "B6"});
    }
};

}  // namespace

// Row k has the first k chambers of the order 5, 6, 3, 4, 2, 1 filled. For k = 3 these are 5, 6
// and 3, hence "001011".
TEST(RevolverCylinder, ChambersFillInTheirOwnOrder) {
    const char* rows[] = {"000000", "000010", "000011", "001011", "001111", "011111", "111111"};
    CylinderRig c;
    c.r.arm(1, 6, 0);
    for (int k = 0; k <= 6; ++k) {
        // Only bulletactivator changes while the clip count stays at 6, so the picture is shown to
        // follow this field and not currentammo.
        c.gun->bulletactivator = k;
        rig::frames(1);
        EXPECT_EQ(c.shown(), rows[k]) << "k " << k;
    }
}

TEST(RevolverReload, InsertsOneCartridgePerChamberClip) {
    struct Row {
        int clip, reserve;
        std::vector<std::string> clips;
        int clipAfter, reserveAfter, cases;
    };
    // With 2 loaded, chambers 5 and 6 are taken and the inserts go on from 3. With 3 in reserve
    // the cylinder closes after three inserts. The cases thrown out are six less the cartridges
    // still loaded: 6 - 2 = 4 and 6 - 0 = 6.
    const Row rows[] = {
        {2, 10, {"open", "B3", "B4", "B2", "B1", "close"}, 6, 6, 4},
        {0, 3, {"open", "B5", "B6", "B3", "close"}, 3, 0, 6},
    };
    for (const Row& row : rows) {
        CylinderRig c;
        c.r.arm(1, 6, row.reserve);
        c.gun->currentammo = row.clip;
        // Both counters are written so that the chambers shown agree with the cartridges in the
        // clip before the reload starts.
        c.gun->bulletactivator = row.clip;
        guns::ClipTrace t = c.trace();
        rig::hold("Reload");
        // The press frame goes through the trace as well, otherwise the start of "open" could be
        // sampled too late to stand first.
        t.run(rig::kDt);
        rig::release("Reload");
        // About 0.35 s into the 0.5 s opening clip: the spent chambers have been emptied, but no
        // insert has begun.
        t.run(kOpen * 0.6f + 0.05f);
        EXPECT_EQ(c.shown(), row.clip == 2 ? "000011" : "000000");
        t.run(3.0f);
        EXPECT_EQ(t.started, row.clips) << row.clip << "/" << row.reserve;
        EXPECT_EQ(c.gun->currentammo, row.clipAfter);
        EXPECT_EQ(c.gun->ammo, row.reserveAfter);
        EXPECT_EQ(c.r.selector->WeaponsAmmo[1], row.reserveAfter);
        EXPECT_EQ(guns::shellCount(), row.cases);
        EXPECT_FALSE(c.gun->isreloading);
        EXPECT_TRUE(c.r.selector->canswitch);
    }
}

// Arming with 8 and 10 must neither lose nor add cartridges: 6 in the cylinder and 12 in reserve
// still make 18.
TEST(RevolverReload, ACapacityAboveSixIsFittedToTheCylinder) {
    CylinderRig c;
    c.r.arm(1, 8, 10);
    EXPECT_EQ(c.gun->clipSize, 6);
    EXPECT_EQ(c.gun->currentammo, 6);
    EXPECT_EQ(c.gun->ammo, 12);  // the two extra cartridges went back to the reserve
    c.gun->currentammo = 0;
    // A full reload takes 0.5 + 6 x 0.3 + 0.4 = 2.7 s and starts without a press once the cylinder
    // is empty.
    rig::seconds(3.0f);
    EXPECT_EQ(c.gun->currentammo, 6);
    EXPECT_EQ(c.gun->ammo, 6);
    EXPECT_FALSE(c.gun->isreloading);
    EXPECT_TRUE(c.r.selector->canswitch);
}

TEST(RevolverFire, AutoFireDoesNotPullTheTrigger) {
    CylinderRig c;
    c.r.arm(1, 6, 10);
    for (int i = 0; i < 60; ++i) {
        // Set again before each frame, so the gun is offered the automatic aim signal whatever the
        // frame before did to it.
        c.r.firer->rayCastFirerAutoFireAim = true;
        rig::frames(1);
    }
    EXPECT_EQ(c.gun->currentammo, 6);
    // The real button serves as the counter-check: the gun was able to fire all along. The hold is
    // shorter than the 0.5 s fire clip, so it gives a single shot.
    guns::shotTimes(c.gun, 0.1f);
    EXPECT_EQ(c.gun->currentammo, 5);
    EXPECT_EQ(guns::shellCount(), 0);  // the case stays in the cylinder
}

namespace {

constexpr float kPump = 0.4f;

// The hand shell starts hidden, so seeing it during a reload proves that the reload brought it
// out.
struct PumpRig {
    Rig r{3};
    shotgun* gun;
    PumpRig() {
        gun = guns::addGun<shotgun>(r, 1);
        engine::GameObject* go = r.guns[1];
        gun->toreloadAnim = guns::clip("open", kOpen);
        gun->reloadonceAnim = guns::clip("once", kInsert);
        gun->reloadlastAnim = guns::clip("close", kClose);
        gun->pumpAnim = guns::clip("pump", kPump);
        gun->handshell = guns::part(go, "HandShell", false);
        gun->shell = guns::shellTemplate();
        gun->shellPos = guns::part(go, "ShellPos");
        gun->shellejectdelay = 0.05f;
        gun->projectilecount = 6;
    }
    guns::ClipTrace trace() const {
        return guns::ClipTrace(r.guns[1]->getComponent<engine::Animation>(),
                               {"fire", "pump", "open", "once", "close"});
    }
};

}  // namespace

TEST(ShotgunReload, LoadsShellByShellAndKeepsTheLoadedOnes) {
    PumpRig p;
    p.r.arm(1, 8, 2);
    p.gun->currentammo = 3;
    guns::ClipTrace t = p.trace();
    rig::hold("Reload");
    t.run(rig::kDt);
    rig::release("Reload");
    // Just past the opening clip, while the first shell is being inserted.
    t.run(kOpen + 0.05f);
    EXPECT_TRUE(p.gun->handshell->activeSelf());
    t.run(2.0f);
    // Five places are free, but the reserve of 2 ends the loading after two inserts, which gives 3
    // + 2 = 5 loaded.
    EXPECT_EQ(t.started, (std::vector<std::string>{"open", "once", "once", "close"}));
    EXPECT_EQ(p.gun->currentammo, 5);
    EXPECT_EQ(p.gun->ammo, 0);
    EXPECT_FALSE(p.gun->handshell->activeSelf());
    EXPECT_EQ(guns::shellCount(), 1);  // the closing step throws out the last shot's case
    EXPECT_TRUE(p.r.selector->canswitch);
}

TEST(ShotgunFire, PumpsAfterEveryShellButTheLast) {
    PumpRig p;
    p.r.arm(1, 2, 5);
    guns::ClipTrace t = p.trace();
    auto* firer = p.r.firer;
    // Cleared first, so the 6 checked below can only have come from readying the gun again.
    firer->projectilecount = 0;
    p.r.guns[1]->broadcastMessage("doNormal");
    rig::seconds(guns::kReadyClip + 0.05f);
    EXPECT_EQ(firer->projectilecount, 6);  // the pellets are the firer's rays per shot
    rig::hold("Fire1");
    // The sum is 2 x 0.5 + 0.4 + 0.5 + 0.1 = 2 s, enough for two shots, the pump and the opening
    // clip. It ends before the closing step, which would throw out another case.
    t.run(guns::kFireClip * 2 + kPump + kOpen + 0.1f);
    rig::release("Fire1");
    ASSERT_GE(t.started.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(t.started.begin(), t.started.begin() + 4),
              (std::vector<std::string>{"fire", "pump", "fire", "open"}));
    EXPECT_EQ(guns::shellCount(), 1);  // from the pump only
}

TEST(ShotgunReload, ASwitchMidReloadKeepsTheLoadedShellsAndResumes) {
    PumpRig p;
    p.r.arm(1, 8, 10);
    p.gun->currentammo = 0;
    rig::frames(1);
    ASSERT_TRUE(p.gun->isreloading);
    // 0.5 + 2 x 0.3 s is the end of the second insert, and the extra 0.05 s stays well inside the
    // third.
    rig::seconds(kOpen + 2 * kInsert + 0.05f);
    EXPECT_EQ(p.gun->currentammo, 2);
    p.r.guns[1]->setActive(false);
    EXPECT_TRUE(p.r.selector->canswitch);
    p.r.guns[1]->setActive(true);
    // Showing the gun is followed by the readying message, and the reload must be running again
    // before any frame passes.
    p.r.guns[1]->broadcastMessage("doNormal");
    EXPECT_TRUE(p.gun->isreloading);
    // The second reload opens the gun anew and inserts only the missing 8 - 2 = 6 shells. Over
    // both parts the reserve pays for eight, so 10 - 8 = 2 remain.
    rig::seconds(kOpen + 6 * kInsert + kClose + 0.2f);
    EXPECT_EQ(p.gun->currentammo, 8);
    EXPECT_EQ(p.gun->ammo, 2);
    EXPECT_FALSE(p.gun->isreloading);
    EXPECT_TRUE(p.r.selector->canswitch);
}

TEST(ShotgunEmpty, OneClickAtATimeEvenWithAutoFire) {
    PumpRig p;
    p.r.arm(1, 8, 0);
    p.gun->currentammo = 0;
    for (int i = 0; i < 10; ++i) {
        p.r.firer->rayCastFirerAutoFireAim = true;
        rig::frames(1);
    }
    // Ten frames with the signal set give one click, so the sound must not repeat on each frame.
    EXPECT_EQ(p.gun->myAudioSource->oneShotCount(), 1);
}

TEST(BlasterFire, EveryShotWaitsForFireAndPumpAndIgnoresAutoFire) {
    Rig r{3};
    auto* gun = guns::addGun<blaster>(r, 1);
    gun->pumpAnim = guns::clip("pump", kPump);
    gun->clipShell = guns::part(r.guns[1], "Magazine");
    gun->fireAnimSpeed = 2;  // the fire clip plays at its own speed
    r.arm(1, 3, 10);
    for (int i = 0; i < 60; ++i) {
        r.firer->rayCastFirerAutoFireAim = true;
        rig::frames(1);
    }
    EXPECT_EQ(gun->currentammo, 3);
    std::vector<float> times = guns::shotTimes(gun, 2.0f);
    // Shots are due at about 0, 0.9 and 1.8 s, so three fit in the 2 s hold. At double speed the
    // fire clip would take 0.25 s and the gaps would shrink to 0.65 s.
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[1] - times[0], guns::kFireClip + kPump, 0.04f);
    EXPECT_NEAR(times[2] - times[1], guns::kFireClip + kPump, 0.04f);
    // The last shot pumps too; the magazine reload then hides the magazine for its first half.
    rig::seconds(0.8f);
    // The last shot at 1.8 s needs 0.9 s for fire and pump, so the reload starts near 2.7 s. This
    // check at 2.8 s falls early in the 1 s clip, and the next one at 3.3 s falls past its middle.
    ASSERT_TRUE(gun->isreloading);
    EXPECT_FALSE(gun->clipShell->activeSelf());
    rig::seconds(0.5f);
    EXPECT_TRUE(gun->clipShell->activeSelf());
    EXPECT_EQ(gun->currentammo, 3);
}
