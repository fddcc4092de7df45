/*
 * Checks weapon and grenade pickups, the ladder's position rule, damage zones, the timed strike
 * zone and a few lookup functions. The trigger callbacks are called directly with a collider, so
 * no test here depends on physics finding a contact. Tests that need the soldier build a rig,
 * while the others reset the engine and create only the objects they use. DamageProbe plays the
 * victim and records the damage messages that reach it.
 */
#include <gtest/gtest.h>

#include "GunsDRig.h"
#include "engine/physics/BoxCollider.h"
#include "game/weapons/AddWeaponWithAmmo.h"
#include "game/weapons/Ladder.h"
#include "game/weapons/WeaponAmmoManagerCS.h"
#include "game/weapons/Weapons.h"
#include "game/weapons/grenadepickup.h"
#include "game/weapons/shell.h"
#include "game/weapons/triggerdamage.h"

using namespace gunsd;

namespace {

// Keeps the number of calls apart from the sum, so a test can tell one message from several
// smaller ones.
class DamageProbe : public engine::Behaviour {
public:
    float total = 0;
    int calls = 0;
    // Makes the method reachable by the name "Damage", which is how a message finds it.
    static void bind(engine::ClassInfo<DamageProbe>& c) {
        c.method("Damage", &DamageProbe::Damage);
    }
    void Damage(float d) {
        total += d;
        ++calls;
    }
};

// Tags the soldier and gives him a box to hand to the trigger callbacks. The collider belongs to
// the player object.
engine::Collider* soldierCollider(rig::Rig& r) {
    r.player->setTag("Player");
    return r.player->addComponent<engine::BoxCollider>();
}

}  // namespace

TEST(Pickups, AWeaponPickupAddsItsGunAndBulletsOnce) {
    rig::Rig r(4);
    engine::Collider* body = soldierCollider(r);
    engine::GameObject* go = engine::GameObject::create("Pickup");
    auto* pickup = go->addComponent<AddWeaponWithAmmo>();
    pickup->gunId = 3;
    pickup->ammos = 20;
    pickup->clipSize = 5;
    // Lets the new component live through a frame before it is triggered.
    frames(1);
    pickup->onTriggerEnter(body);
    seconds(0.8f);  // switched to it: a weapon's first show counts its reserve
    EXPECT_TRUE(r.selector->HaveWeapons[3]);
    EXPECT_EQ(r.selector->currentWeapon, 3);
    EXPECT_EQ(r.selector->WeaponsAmmo[3], 20);
    EXPECT_EQ(r.gun(3)->clipSize, 5);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(pickup->isCollected);
    // The pickup's object is inactive by now, but a direct call still reaches the method. The
    // count must stay at 20 and not become 40.
    pickup->onTriggerEnter(body);
    EXPECT_EQ(r.selector->WeaponsAmmo[3], 20);
}

TEST(Pickups, AGrenadeBoxAddsOneAndGoes) {
    rig::Rig r(1);
    engine::Collider* body = soldierCollider(r);
    r.selector->grenade = 1;
    engine::GameObject* go = engine::GameObject::create("Box");
    auto* box = go->addComponent<grenadepickup>();
    box->player = r.player;
    frames(1);
    box->onTriggerEnter(body);
    // Gives the removal of the box a frame to take effect before it is looked up by name.
    frames(1);
    EXPECT_EQ(r.selector->grenade, 2);
    EXPECT_EQ(engine::GameObject::find("Box"), nullptr);
}

TEST(Ladder, TheWantedPositionFollowsTheSoldiersHeight) {
    engine::Engine::reset();
    auto* bottom = engine::GameObject::create("Bottom");
    auto* top = engine::GameObject::create("Top");
    auto* ladder = engine::GameObject::create("Ladder")->addComponent<Ladder>();
    ladder->ladderBottom = bottom->transform();
    ladder->ladderTop = top->transform();
    struct Case {
        engine::Vec3 bottom, top;
        float y;
        engine::Vec3 want;
    };
    // In the slanted case height 2 is half of the 4 m rise, so the point lies half-way along the
    // ladder, at z = 1. With level ends there is no rise to divide by, and the result takes the
    // bottom's x and z with the height asked for.
    const Case cases[] = {
        {{0, 0, 0}, {0, 4, 2}, 2, {0, 2, 1}},  // slanted
        {{1, 0, 1}, {1, 4, 1}, 3, {1, 3, 1}},  // upright: the bottom's x and z
        {{0, 0, 0}, {2, 0, 0}, 1, {0, 1, 0}},  // level ends: no division by zero
    };
    // One ladder serves all cases while its ends are moved, so the position has to be worked out
    // from where the ends are at the time of the call.
    for (const Case& c : cases) {
        bottom->transform()->setPosition(c.bottom);
        top->transform()->setPosition(c.top);
        engine::Vec3 got = ladder->positionAtHeight(c.y);
        EXPECT_NEAR(got.x, c.want.x, 1e-4f);
        EXPECT_NEAR(got.y, c.want.y, 1e-4f);
        EXPECT_NEAR(got.z, c.want.z, 1e-4f);
    }
}

TEST(DamageZone, SendsDamageUpwardOnlyWhileSwitchedOn) {
    engine::Engine::reset();
    auto* zone = engine::GameObject::create("Zone")->addComponent<triggerdamage>();
    zone->damage = 60;
    auto* root = engine::GameObject::create("Crate");
    auto* probe = root->addComponent<DamageProbe>();
    auto* part = engine::GameObject::create("Part");
    // The collider sits on the child and the probe on the parent, so the probe hears of damage
    // only if the message climbs the hierarchy.
    part->transform()->setParent(root->transform(), false);
    auto* col = part->addComponent<engine::BoxCollider>();
    // Advances the clock so that deltaTime() is not zero, without which the total would say
    // nothing.
    engine::Engine::get().frame(0.5f);
    zone->onTriggerStay(col);
    EXPECT_EQ(probe->calls, 0);
    zone->setOn = true;
    zone->onTriggerStay(col);
    EXPECT_EQ(probe->calls, 1);
    // The damage value is a rate per second: each call sends 60 times the frame's length. The
    // expectation reads deltaTime() back rather than assuming 0.5.
    EXPECT_NEAR(probe->total, 60 * engine::Time::deltaTime(), 1e-4f);
}

// The strike's zone covers the soldier too: when it spares the player, nothing under a
// controller tagged "Player" is sent damage, while other zones still reach him.
TEST(DamageZone, ASparingZoneLeavesThePlayersControllersAlone) {
    struct Case {
        const char* what;
        bool spares;
        bool tagged;  // the struck object's root is tagged "Player"
        bool hitBox;  // the collider hangs under that root rather than on it
        bool hurt;
    };
    const Case cases[] = {
        {"the soldier, sparing", true, true, false, false},
        {"a mounted gun's hit box, sparing", true, true, true, false},
        {"a crate, sparing", true, false, false, true},
        {"the soldier, a plain zone", false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine for each case keeps the previous zone and probe out of this one.
        engine::Engine::reset();
        auto* zone = engine::GameObject::create("Zone")->addComponent<triggerdamage>();
        zone->damage = 60;
        zone->setOn = true;
        zone->sparesPlayer = c.spares;
        auto* root = engine::GameObject::create("Root");
        if (c.tagged) root->setTag("Player");
        auto* probe = root->addComponent<DamageProbe>();
        engine::GameObject* struck = root;
        if (c.hitBox) {
            struck = engine::GameObject::create("HitBox");
            // The struck part carries a tag other than "Player", so sparing it requires looking at
            // the objects above the collider and not just at its own tag.
            struck->setTag("MachineGunPlayer");
            struck->transform()->setParent(root->transform(), false);
        }
        auto* col = struck->addComponent<engine::BoxCollider>();
        engine::Engine::get().frame(0.5f);
        zone->onTriggerStay(col);
        EXPECT_EQ(probe->calls, c.hurt ? 1 : 0);
    }
}

// The second strike comes at 3 s and moves the end from 5 s to 8 s. The zone is therefore still on
// at 7.9 s and off at 8.1 s.
TEST(AmmoBridge, TheStrikeZoneStaysOnFiveSecondsAfterTheLastStrike) {
    engine::Engine::reset();
    auto* bridge = engine::GameObject::create("Bridge")->addComponent<WeaponAmmoManagerCS>();
    auto* zone = engine::GameObject::create("Strike");
    zone->setActive(false);
    bridge->poison = zone;
    bridge->enablePoison();
    seconds(3);
    bridge->enablePoison();
    seconds(4.9f);
    EXPECT_TRUE(zone->activeSelf());
    seconds(0.2f);
    EXPECT_FALSE(zone->activeSelf());
    const int expected[] = {2, 2, 3, 4, 1, 1};
    for (int i = -1; i < 5; ++i) {
        // An index of -1 has no entry in the table, so its expected answer, 1, is given apart.
        EXPECT_EQ(WeaponAmmoManagerCS::getIndexAccordingToNewController(i),
                  i < 0 ? 1 : expected[i]);
    }
}

TEST(Legacy, CasesTakeTheLayerTheirMaskNamesAndTheOldTableAnswersItsPairs) {
    // The layer is the position of the lowest set bit: with bits 12 and 20 set the answer is 12.
    // An empty mask gives 0, the same answer as a mask with only bit 0 set.
    EXPECT_EQ(shell::layerOf(1 << 9), 9);
    EXPECT_EQ(shell::layerOf((1 << 12) | (1 << 20)), 12);
    EXPECT_EQ(shell::layerOf(0), 0);
    auto ak = Weapons::GetDataByID_Fast(1, Weapons::wSlotsType::Assault_Rifle);
    ASSERT_TRUE(ak);
    EXPECT_EQ(ak->name, "AK47");
    EXPECT_EQ(ak->path_FPV, "Prefabs/Weapons/FPV/v_AK47");
    EXPECT_EQ(ak->path_Sound_Attack, "Sounds/Weapons/AK47/singleshot1");
    EXPECT_FLOAT_EQ(ak->_damage, 75);
    // Both the id and the slot type must match. A pair the table does not hold gives a result that
    // tests false, so callers have to check it before reading fields.
    EXPECT_FALSE(Weapons::GetDataByID_Fast(2, Weapons::wSlotsType::Sniper_Rifle));
}
