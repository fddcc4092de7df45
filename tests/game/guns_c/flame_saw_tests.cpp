// The hold-to-run weapons: the flamethrower's burn, drain, hand-offs and empty click; the
// chainsaw's damage zone, blade scroll and HUD count.
#include <gtest/gtest.h>

#include "GunsCRig.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "game/weapons/chainsaw.h"
#include "game/weapons/flamethrower.h"
#include "game/weapons/triggerdamage.h"

using rig::Rig;

namespace {

// The flamethrower sits in slot 1, with one particle system nested under another so that the tests
// cover the whole flame hierarchy and not just its root.
struct FlameRig : Rig {
    flamethrower* flame = nullptr;
    engine::GameObject* lamp = nullptr;
    std::vector<engine::ParticleSystem*> systems;

    FlameRig() {
        flame = weapon<flamethrower>(1);
        engine::GameObject* go = slots[1];
        flame->fireAnim = rig::clip("burn", 1.0f, engine::WrapMode::Loop);
        flame->reloadAnim = rig::clip("reload", 1.0f);
        flame->readyAnim = rig::clip("ready", rig::kReadyClip);
        flame->hideAnim = rig::clip("hide", rig::kHideClip);
        flame->fireSound = engine::AudioClip::create("flame", 2.0f);
        flame->emptySound = engine::AudioClip::create("empty", 0.3f);
        flame->player = player;
        flame->grenadethrower = attachment(go, "Grenade", "throw");
        flame->meleeweapon = attachment(go, "Melee", "strike");
        auto* flames = engine::GameObject::create("Flames");
        flames->transform()->setParent(go->transform(), false);
        systems.push_back(flames->addComponent<engine::ParticleSystem>());
        auto* inner = engine::GameObject::create("Inner");
        inner->transform()->setParent(flames->transform(), false);
        systems.push_back(inner->addComponent<engine::ParticleSystem>());
        flame->flames = flames->transform();
        lamp = engine::GameObject::create("Lamp");
        lamp->transform()->setParent(go->transform(), false);
        flame->flamelight = lamp;
        // Comes last: it activates the soldier, and by then the weapon's references are all
        // filled.
        finish();
    }
    // Requires the burning rate on both systems. This is not the opposite of flamesOff: if only
    // one system were switched, both checks would return false.
    bool flamesOn() const {
        for (auto* ps : systems) {
            if (ps->emissionRate() != 50) return false;
        }
        return true;
    }
    bool flamesOff() const {
        for (auto* ps : systems) {
            if (ps->emissionRate() != 0) return false;
        }
        return true;
    }
};

TEST(Flamethrower, BurningDrainsFiveASecondAtAnyFrameRateAndStopsAtOnceOnRelease) {
    // The same second is run as 60, 25 and 144 frames. Ammunition is a whole number, so the drain
    // has to carry fractions of a round from frame to frame to lose exactly 5 each time, 80 to 75.
    for (float dt : {1.0f / 60, 1.0f / 25, 1.0f / 144}) {
        FlameRig r;
        r.show(1);
        r.flame->currentammo = 80;
        rig::hold("Fire1");
        rig::seconds(1.0f, dt);
        EXPECT_EQ(r.flame->currentammo, 75) << dt;
        EXPECT_TRUE(r.flamesOn());
        EXPECT_TRUE(r.lamp->activeSelf());
        EXPECT_TRUE(r.flame->fireAudioSource->isPlaying());
        EXPECT_TRUE(r.flame->fireAudioSource->loop());
        rig::release("Fire1");
        // A single frame must be enough to stop the particles, lamp and sound together.
        rig::frames(1, dt);
        EXPECT_TRUE(r.flamesOff()) << dt;
        EXPECT_FALSE(r.lamp->activeSelf());
        EXPECT_FALSE(r.flame->fireAudioSource->isPlaying());
        // The fire clip freezes where it is rather than stopping.
        EXPECT_TRUE(r.flame->myanimation->isPlaying("burn"));
        // A clip at speed 0 still counts as playing, which is why both the state and the speed are
        // checked.
        EXPECT_EQ(r.flame->myanimation->speed("burn"), 0);
        // The selector's count has to follow the weapon's own as it drains.
        EXPECT_EQ(r.selector->currentammo, 75);
    }
}

TEST(Flamethrower, GrenadeAndMeleeWaitForTheFlameToGoOut) {
    for (const char* button : {"ThrowGrenade", "Melee"}) {
        FlameRig r;
        r.show(1);
        bool melee = std::string(button) == "Melee";
        // Both attachments carry the same counter class; the button decides which attachment and
        // which of its counts is read.
        rig::MessageCounter* c =
            r.counter(melee ? r.flame->meleeweapon.get() : r.flame->grenadethrower.get());
        rig::hold("Fire1");
        rig::frames(2);
        rig::hold(button);
        // A third of a second with both buttons down: the request must stay unanswered for as long
        // as the flame burns.
        rig::frames(20);
        EXPECT_EQ(melee ? c->strikes : c->throws, 0) << button;
        rig::release("Fire1");
        rig::frames(1);  // this frame puts the flame out
        // The second button is still held, so the action starts on the frame after the flame has
        // gone out, and the count must be exactly one.
        rig::frames(1);
        EXPECT_EQ(melee ? c->strikes : c->throws, 1) << button;
        rig::release(button);
        // The weapon is drawn back while its attachment acts.
        EXPECT_TRUE(r.flame->retract);
    }
}

TEST(Flamethrower, ReadyClipBlocksTheBurn) {
    FlameRig r;
    r.selector->SetDefaultGuns({GunItem{1, 20, 60}});
    // The gun appears at about 0.5 s and its ready clip runs to about 0.7. Three more frames reach
    // 0.6, still inside the clip; the later 0.2 s wait reaches 0.8, past it.
    rig::seconds(0.55f);  // shown now, its ready clip plays
    rig::hold("Fire1");
    rig::frames(3);
    EXPECT_FALSE(r.flame->burning());
    // Still the loadout's 20 rounds: holding the trigger during the ready clip drains nothing.
    EXPECT_EQ(r.flame->currentammo, 20);
    rig::seconds(rig::kReadyClip);
    // The trigger was never released, so the burn begins by itself once the clip is over, with no
    // second press.
    EXPECT_TRUE(r.flame->burning());
}

TEST(Flamethrower, EmptyTankClicksOnlyThroughTheAxis) {
    FlameRig r;
    r.show(1);
    // Clip and reserve are both emptied, as a reserve would allow a reload instead.
    r.flame->currentammo = 0;
    r.flame->ammo = 0;
    rig::hold("Fire1");
    rig::frames(5);
    EXPECT_FALSE(r.flame->myAudioSource->isPlaying());
    EXPECT_FALSE(r.flame->canfire);
    EXPECT_FALSE(r.flame->burning());
    rig::release("Fire1");
    // The button is up and only the axis reports a pull. That is the path that plays the empty
    // sound, and it still lights no flame.
    engine::Input::setAxis("Fire1", 0.5f);
    rig::frames(1);
    EXPECT_TRUE(r.flame->myAudioSource->isPlaying());
    EXPECT_FALSE(r.flame->burning());
}

TEST(Flamethrower, KeepsItsCapacityAndReloadsFromTheReserve) {
    FlameRig r;
    r.flame->clipSize = 100;
    r.flame->currentammo = 0;
    r.flame->ammo = 130;
    // AddWeapon is used in place of a loadout because a loadout would bring its own ammunition
    // numbers and replace the ones set above.
    r.selector->AddWeapon(1);  // shown with the scene's numbers
    rig::seconds(0.55f);
    EXPECT_EQ(r.flame->clipSize, 100);
    // The empty tank starts its reload as soon as the weapon is shown, without a button, and locks
    // weapon switching.
    ASSERT_TRUE(r.flame->isreloading);
    EXPECT_FALSE(r.selector->canswitch);
    rig::seconds(0.6f);
    // The tank takes its full capacity of 100 from the 130 in reserve and leaves 30, which the
    // selector's copy must match.
    EXPECT_EQ(r.flame->currentammo, 100);
    EXPECT_EQ(r.flame->ammo, 30);
    EXPECT_EQ(r.selector->WeaponsAmmo[1], 30);
    // About 1.65 s after AddWeapon, beyond the end of the 1 s reload clip that began near 0.5 s;
    // only then is switching allowed again.
    rig::seconds(0.5f);
    EXPECT_FALSE(r.flame->isreloading);
    EXPECT_TRUE(r.selector->canswitch);
}

// The chainsaw sits in slot 2. It refers to the soldier and its attachment by transform, so the
// rig keeps the attachment object itself in hand for looking up the message counter.
struct SawRig : Rig {
    chainsaw* saw = nullptr;
    triggerdamage* zone = nullptr;
    engine::MeshRenderer* bladeRenderer = nullptr;
    engine::GameObject* hand = nullptr;

    SawRig() {
        saw = weapon<chainsaw>(2);
        engine::GameObject* go = slots[2];
        saw->fireAnim = rig::clip("saw", 0.5f, engine::WrapMode::Loop);
        saw->idleAnim = rig::clip("idle", 1.0f, engine::WrapMode::Loop);
        saw->readyAnim = rig::clip("ready", rig::kReadyClip);
        saw->hideAnim = rig::clip("hide", rig::kHideClip);
        saw->fireSound = engine::AudioClip::create("saw", 1.0f);
        saw->player = player->transform();
        hand = attachment(go, "Grenade", "throwAnim");
        saw->grenadethrower = hand->transform();
        auto* bladeZone = engine::GameObject::create("BladeZone");
        bladeZone->transform()->setParent(go->transform(), false);
        zone = bladeZone->addComponent<triggerdamage>();
        saw->bladecollider = bladeZone->transform();
        auto* blade = engine::GameObject::create("Blade");
        blade->transform()->setParent(go->transform(), false);
        bladeRenderer = blade->addComponent<engine::MeshRenderer>();
        saw->blade = blade->transform();
        finish();
    }
    // Reads the blade's scroll from its material: 1 while the saw runs and 0 when it rests.
    float panning() const { return bladeRenderer->material().getFloat("_panning"); }
};

TEST(Chainsaw, DamageZoneAndBladeScrollFollowTheTrigger) {
    SawRig r;
    r.show(2);
    EXPECT_FALSE(r.zone->setOn);
    rig::hold("Fire1");
    // Zone, blade, sound and clip must all respond within the first frame of the press.
    rig::frames(1);
    EXPECT_TRUE(r.zone->setOn);
    EXPECT_EQ(r.panning(), 1);
    EXPECT_TRUE(r.saw->fireAudioSource->isPlaying());
    EXPECT_TRUE(r.saw->myanimation->isPlaying("saw"));
    // Half a second, one full pass of the looping saw clip, to show that the damage zone stays on
    // and is not a pulse at the press.
    rig::frames(30);
    EXPECT_TRUE(r.zone->setOn);
    rig::release("Fire1");
    rig::frames(1);
    EXPECT_FALSE(r.zone->setOn);
    EXPECT_EQ(r.panning(), 0);
    EXPECT_FALSE(r.saw->fireAudioSource->isPlaying());
    // Released, the saw goes back to its idle clip at a fifth of normal speed.
    EXPECT_FLOAT_EQ(r.saw->myanimation->speed("idle"), 0.2f);
    EXPECT_TRUE(r.saw->myanimation->isPlaying("idle"));
}

TEST(Chainsaw, AGrenadeThrowKeepsTheZoneOffUntilTheSawIsBack) {
    SawRig r;
    r.show(2);
    rig::seconds(0.4f);  // the first second of the stage allows no throw
    rig::hold("ThrowGrenade");
    rig::frames(1);
    // Released after one frame, so the count of one below belongs to a single press.
    rig::release("ThrowGrenade");
    ASSERT_TRUE(r.saw->retract);
    EXPECT_EQ(r.counter(r.hand)->throws, 1);
    rig::hold("Fire1");
    // Checks each of 30 frames, 0.5 s within the 0.8 s throw clip, with the trigger held. The
    // assertion stops at the first frame on which the zone is on and reports its number.
    for (int i = 0; i < 30; ++i) {
        rig::frames(1);
        ASSERT_FALSE(r.zone->setOn) << i;
    }
    // Takes the time since the throw to about 1.3 s, enough for the clip to end and the saw to
    // return. The trigger is still held, so the zone comes on without a new press.
    rig::seconds(rig::kThrowClip);
    EXPECT_FALSE(r.saw->retract);
    EXPECT_TRUE(r.zone->setOn);
}

TEST(Chainsaw, ShowsNoAmmunitionAndNoCrosshair) {
    SawRig r;
    // A leftover count from another weapon; without it the 0 expected below could be just the
    // starting value.
    r.selector->currentammo = 9;
    r.show(2);
    rig::hold("Fire1");
    rig::frames(10);
    EXPECT_EQ(r.selector->currentammo, 0);
    // The loadout offered 60 in reserve, yet the slot must read -1 and not that number.
    EXPECT_EQ(r.selector->WeaponsAmmo[2], -1);
    // The crosshair object is created active, so being hidden here is the result of showing the
    // saw.
    EXPECT_FALSE(r.selector->AIM->activeSelf());
}

}  // namespace
