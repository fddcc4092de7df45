/*
 * Covers the bow, the crossbow and the arrow in flight. The weapon tests use rigs derived from
 * gunsb::Rig and count projectiles by tag; the bow is followed from draw through release and slow
 * motion to reload, while the crossbow fires on the press. The flight tests assemble an arrow by
 * hand and use a rig just for a fresh world. The time scale is shared state: a loosed bow arrow
 * lowers it to 0.2, and an arrow that strikes or expires puts it back to 1, so waits have to allow
 * for it.
 */
#include <gtest/gtest.h>

#include "GunsBRig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/enemies/PartDetector.h"
#include "game/hud/UIController.h"
#include "game/weapons/arrow.h"
#include "game/weapons/bow.h"
#include "game/weapons/crossbow.h"

using gunsb::kFireClip;
using gunsb::Rig;

namespace {

constexpr float kDrawClip = 0.4f;

// Takes a BowRig or CrossbowRig as it is, since W is deduced from the Rig base. The nocked arrow
// starts inactive and is shown by the weapon.
template <class W>
void arrowParts(Rig<W>& r) {
    r.gun->arrow = gunsb::child(r.go, "Nocked");
    r.gun->projectile = gunsb::tagged("Arrow", "Arrow");
    r.gun->projectilePos = gunsb::child(r.go, "String", true);
}

struct BowRig : Rig<bow> {
    BowRig() {
        arrowParts(*this);
        gun->aimAnim = engine::AnimationClip::create("draw", kDrawClip);
        gun->unaimAnim = engine::AnimationClip::create("relax", kDrawClip);
        gun->aimSound = engine::AudioClip::create("string", 0.2f);
    }
    // Hold "Fire1" past the draw clip, then let go.
    void drawAndLoose() {
        gunsb::hold("Fire1");
        // 0.5 s against a draw of 0.4 s. The frame after the release is the one in which the bow
        // sees it.
        gunsb::seconds(kDrawClip + 0.1f);
        gunsb::release("Fire1");
        gunsb::frames(1);
    }
};

struct CrossbowRig : Rig<crossbow> {
    CrossbowRig() { arrowParts(*this); }
};

// A flying arrow 2 units in front of what it is to strike.
struct Flight {
    engine::GameObject* go = nullptr;
    arrow* shaft = nullptr;
    engine::GameObject* cam = nullptr;

    Flight() {
        go = engine::GameObject::create("Arrow");
        cam = gunsb::child(go, "ArrowCam", true);
        // The collider is 0.5 long, so the tip starts at z = -1.75. With gravity off the arrow
        // stays on the z axis.
        go->transform()->setPosition({0, 0, -2});
        go->addComponent<engine::BoxCollider>()->setSize({0.1f, 0.1f, 0.5f});
        auto* body = go->addComponent<engine::Rigidbody>();
        body->setUseGravity(false);
        body->setVelocity({0, 0, 20});
        shaft = go->addComponent<arrow>();
        shaft->cam = cam;
    }
};

engine::GameObject* box(const std::string& name, engine::Vec3 at, engine::Vec3 size) {
    engine::GameObject* go = engine::GameObject::create(name);
    go->transform()->setPosition(at);
    go->addComponent<engine::BoxCollider>()->setSize(size);
    return go;
}

}  // namespace

TEST(BowDraw, ATapShorterThanTheDrawLoosesNothingAndTheBowRelaxesLater) {
    BowRig r;
    r.arm(3, 6);
    r.shoot();  // one frame down, then up
    EXPECT_TRUE(r.gun->zoom);
    gunsb::frames(2);
    EXPECT_TRUE(r.playing("draw"));
    EXPECT_EQ(gunsb::countTagged("Arrow"), 0);
    EXPECT_EQ(r.gun->currentammo, 3);
    // Slow motion belongs to a loosed arrow, so a tap must not touch the time scale.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    // Longer than the 0.4 s draw. The zoom begun by the tap ends by itself in this time, and the
    // frames after it start the relax clip.
    gunsb::seconds(0.6f);
    EXPECT_FALSE(r.gun->zoom);
    gunsb::frames(2);
    EXPECT_FALSE(r.gun->isaiming);
    EXPECT_TRUE(r.playing("relax"));
}

TEST(BowFire, ALoosedArrowCostsOneSlowsTheGameAndAnEmptyClipReloads) {
    BowRig r;
    r.arm(1, 4);
    EXPECT_TRUE(r.gun->arrow->activeSelf());
    gunsb::hold("Fire1");
    // The press starts the draw and narrows the view within two frames, but canfire turns true
    // only once the draw clip has run.
    gunsb::frames(2);
    EXPECT_TRUE(r.gun->isaiming);
    EXPECT_FLOAT_EQ(r.gun->nextField, r.gun->aimFOV);
    gunsb::seconds(kDrawClip);
    EXPECT_TRUE(r.gun->canfire);
    gunsb::release("Fire1");
    // Letting go is what looses the arrow; all the effects below come in this one frame.
    gunsb::frames(1);
    EXPECT_EQ(gunsb::countTagged("Arrow"), 1);
    EXPECT_EQ(r.gun->currentammo, 0);
    EXPECT_FALSE(r.gun->arrow->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    EXPECT_FALSE(r.aim->activeSelf());  // the bow never shows the crosshair

    // Game time runs at a fifth: the reload waits for the fire clip, then refills at 0.6.
    engine::Time::setTimeScale(1, "test");
    gunsb::seconds(kFireClip / 1.1f + 0.02f);
    ASSERT_TRUE(r.gun->isreloading);
    // Probes 0.05 s either side of the refill: no arrow at about 0.55 s, then the arrow back at
    // 0.65 s with one taken from the reserve of 4.
    gunsb::seconds(0.6f * gunsb::kReloadClip - 0.05f);
    EXPECT_FALSE(r.gun->arrow->activeSelf());
    gunsb::seconds(0.1f);
    EXPECT_TRUE(r.gun->arrow->activeSelf());
    EXPECT_EQ(r.gun->currentammo, 1);
    EXPECT_EQ(r.gun->ammo, 3);
    // Goes past the end of the 1 s clip, since the reload outlasts the refill by 0.4 s.
    gunsb::seconds(0.4f * gunsb::kReloadClip);
    EXPECT_FALSE(r.gun->isreloading);
    EXPECT_FALSE(r.aim->activeSelf());
}

TEST(BowFire, AnEmptyBowWithoutReserveLoosesNothing) {
    BowRig r;
    r.arm(1, 0);
    // With nothing in the clip or the reserve no reload can help, so a full draw and release must
    // neither take the count below 0 nor slow the game.
    r.gun->currentammo = 0;
    r.drawAndLoose();
    EXPECT_EQ(gunsb::countTagged("Arrow"), 0);
    EXPECT_EQ(r.gun->currentammo, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST(ArrowWeapons, NeitherTakesTheReloadInputAndTheCrossbowFiresWhileHeld) {
    {
        BowRig r;
        r.arm(3, 6);
        // One and not zero: an empty clip reloads by itself, which would hide whether the button
        // had done it.
        r.gun->currentammo = 1;
        gunsb::hold("Reload");
        gunsb::seconds(0.3f);
        EXPECT_FALSE(r.gun->isreloading);
    }
    {
        CrossbowRig r;
        r.arm(3, 6);
        r.gun->currentammo = 1;
        gunsb::hold("Reload");
        gunsb::seconds(0.3f);
        EXPECT_FALSE(r.gun->isreloading);
        gunsb::release("Reload");
        EXPECT_TRUE(r.aim->activeSelf());
        // One frame of the button is enough, as there is no draw. It uses up the last arrow and so
        // brings on the automatic reload awaited below.
        r.shoot();
        EXPECT_EQ(gunsb::countTagged("Arrow"), 1);
        EXPECT_FALSE(r.gun->arrow->activeSelf());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);  // no slow motion
        // 0.5 s of fire clip, 0.6 s up to the refill and 0.05 s to spare.
        gunsb::seconds(kFireClip / 1.1f + 0.6f * gunsb::kReloadClip + 0.05f);
        EXPECT_TRUE(r.gun->arrow->activeSelf());
        EXPECT_EQ(r.gun->currentammo, 3);
    }
}

TEST(CrossbowEmpty, RaisesTheHudAlert) {
    CrossbowRig r;
    engine::GameObject* hud = engine::GameObject::create("HUD");
    auto* ui = hud->addComponent<UIController>();
    // Created inactive, so finding it active shows that the empty crossbow raised it.
    ui->AddBulletsBtn = gunsb::child(hud, "AddBullets");
    r.arm(2, 0);
    r.gun->currentammo = 0;
    gunsb::frames(2);
    EXPECT_TRUE(ui->AddBulletsBtn->activeSelf());
}

TEST(ArrowFlight, AMissedArrowEndsTheSlowMotionWhenItExpires) {
    gunsb::Rig<crossbow> r;  // a clean world
    Flight f;
    // Stopped in mid-air with nothing to strike, so only expiry can end its flight.
    f.go->getComponent<engine::Rigidbody>()->setVelocity({0, 0, 0});
    EXPECT_FLOAT_EQ(f.shaft->speed, 30);
    engine::Time::setTimeScale(0.2f, "test");
    gunsb::seconds(3.0f * 0.2f - 0.1f);  // 2.5 s of real time is 0.5 of game time
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    // 15 s of real time, which at a scale of 0.2 is 3 s of game time.
    gunsb::seconds(3.0f / 0.2f);
    EXPECT_FALSE(engine::GameObject::find("Arrow"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST(ArrowFlight, StrikingACrateSticksPushesItAndRestoresTime) {
    gunsb::Rig<crossbow> r;
    // The near face is at z = 0.5, 2.25 units from the arrow's tip. At the 20 units a second set
    // on its body that takes about 0.11 s of game time, or 0.56 s of real time at 0.2.
    engine::GameObject* crate = box("Crate", {0, 0, 1}, {1, 1, 1});
    auto* crateBody = crate->addComponent<engine::Rigidbody>();
    crateBody->setUseGravity(false);
    Flight f;
    engine::Time::setTimeScale(0.2f, "test");
    // Becoming a child of the crate marks the strike. The limit of 300 frames, 5 s, keeps a miss
    // from looping forever.
    for (int i = 0; i < 300 && f.go->transform()->parent() == nullptr; ++i) gunsb::frames(1);
    ASSERT_EQ(f.go->transform()->parent(), crate->transform());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(f.cam->transform()->parent(), nullptr);  // the camera stays behind
    // The scale is 1 again, so this is game time. By its end the arrow has given up its own body
    // and rides along as the crate's child.
    gunsb::seconds(0.2f);
    EXPECT_GT(crateBody->velocity().z, 0.0f);
    EXPECT_EQ(f.go->getComponent<engine::Rigidbody>(), nullptr);
    // The camera was detached at the strike, so removing the arrow would not take it along; both
    // have to be gone.
    gunsb::seconds(1.5f);
    EXPECT_FALSE(engine::GameObject::find("ArrowCam"));
    EXPECT_FALSE(engine::GameObject::find("Arrow"));
}

TEST(ArrowFlight, EnemyDamageGoesThroughTheHitZoneOrTheBody) {
    for (bool head : {true, false}) {
        gunsb::Rig<crossbow> r;
        engine::GameObject* root = box("Enemy", {0, 0, 1.5f}, {1, 2, 1});
        root->setTag("Enemy");
        auto* enemy = root->addComponent<CommonEnemyBehaviour>();
        // Enough to survive either hit: 200 - 110 = 90 for the head, 200 - 30 = 170 for the body.
        enemy->health = 200;
        if (head) {
            engine::GameObject* zone = gunsb::child(root, "Head", true);
            // Puts the zone at z 0.7 to 0.9, in front of the body's face at 1.0, so the arrow
            // meets the head first.
            zone->transform()->setLocalPosition({0, 0, -0.7f});
            zone->addComponent<engine::BoxCollider>()->setSize({0.4f, 0.4f, 0.2f});
            auto* part = zone->addComponent<PartDetector>();
            part->partName = "Head";
            part->enemyController = enemy;
        }
        Flight f;
        f.shaft->damage = 30;
        gunsb::seconds(0.5f);
        // A head zone takes 110 whatever the damage; the body takes the arrow's damage.
        EXPECT_FLOAT_EQ(enemy->health, head ? 90 : 170) << (head ? "head" : "body");
    }
}

TEST(BowHandOffs, AThrowCutOffByAHideLeavesTheGrenadeAndMeleeGateOpen) {
    BowRig r;
    r.gun->meleeweapon = gunsb::child(r.go, "Melee");
    // 0.8 s long, so one frame after the press the strike is far from its end.
    r.gun->meleeweapon->addComponent<engine::Animation>()->addClip("strike", 0.8f);
    r.arm(3, 6);
    gunsb::hold("Melee");
    gunsb::frames(1);
    gunsb::release("Melee");
    EXPECT_FALSE(r.gun->canfire2);
    // Hides the bow in mid-strike, before the strike can finish in the normal way. After the hide
    // and show canfire2 must be true again, or the next throw or strike would stay blocked.
    r.go->setActive(false);
    r.go->setActive(true);
    EXPECT_TRUE(r.gun->canfire2);
    EXPECT_FALSE(r.gun->retract);
}
