/*
 * Takes a remote charge through placing, detonating and taking the next one, and checks where it
 * ends up and what the counts say. A press of fire starts the placing clip; half-way through, the
 * charge leaves the hand and a forward ray decides whether it sticks to a wall or stays a free
 * body. Once the clip ends bombready is set, and fire then detonates instead of placing.
 * ChargeProbe takes the detonate message, so the placed object remains in the scene to be
 * examined.
 */
#include <gtest/gtest.h>

#include "GunsDRig.h"
#include "engine/core/ClassInfo.h"
#include "engine/physics/BoxCollider.h"
#include "game/weapons/remoter.h"

using namespace gunsd;

namespace {

// The charge appears half-way, at 0.3 s, but can be detonated only after the full 0.6 s.
constexpr float kPlace = 0.6f;
constexpr float kDetonate = 0.4f;
constexpr float kReady = 0.5f;

// Stands in for the charge's own component: counts the detonations it is sent.
class ChargeProbe : public engine::Behaviour {
public:
    int detonations = 0;
    static void bind(engine::ClassInfo<ChargeProbe>& c) {
        // Binds the name "detonate", so that a message sent to the charge arrives at the probe.
        c.method("detonate", &ChargeProbe::detonate);
    }
    void detonate() { ++detonations; }
};

// The plain charge has a body and a probe but no collider, so nothing of its own can get in the
// way of the placing ray.
engine::TemplateRef charge() {
    engine::Json json{{"name", "Charge"},
                      {"components", engine::Json::array({engine::Json{{"type", "Rigidbody"}},
                                                          engine::Json{{"type", "ChargeProbe"}}})}};
    auto data = std::make_shared<const engine::Json>(json);
    return std::make_shared<const engine::Template>(
        engine::Template{"Things/Charge", "Charge", data});
}

// A charge unlike the shipped one: a bulky body whose casing (a child) stands out in front of
// it across the placing ray, with a trigger fuse further out, so the ray must pass its own
// colliders to find the wall.
engine::TemplateRef bulkyCharge() {
    using engine::Json;
    auto box = [](Json center, Json size, bool trigger) {
        return Json{{"type", "BoxCollider"},
                    {"fields", Json{{"center", center}, {"size", size}, {"isTrigger", trigger}}}};
    };
    // Its position of 0.5 plus the box centre of 0.3 puts the middle 0.8 m ahead; with half of 0.6
    // either way, the casing fills 0.5 to 1.1 m, well short of the walls.
    Json casing{
        {"name", "Casing"},
        {"position", Json::array({0, 0, 0.5})},
        {"components",
         Json::array({box(Json::array({0, 0, 0.3}), Json::array({0.6, 0.6, 0.6}), false)})}};
    // Covers 1.05 to 1.35 m ahead. As a trigger it tests a different condition from the solid
    // casing.
    Json fuse{{"name", "Fuse"},
              {"position", Json::array({0, 0, 1.2})},
              {"components",
               Json::array({box(Json::array({0, 0, 0}), Json::array({0.3, 0.3, 0.3}), true)})}};
    // Named "Charge" like the plain one, so placed() finds a clone of either template.
    Json json{{"name", "Charge"},
              {"components",
               Json::array({box(Json::array({0, 0, 0}), Json::array({0.5, 0.5, 0.5}), false),
                            Json{{"type", "Rigidbody"}}, Json{{"type", "ChargeProbe"}}})},
              {"children", Json::array({casing, fuse})}};
    auto data = std::make_shared<const Json>(json);
    return std::make_shared<const engine::Template>(
        engine::Template{"Things/BulkyCharge", "Charge", data});
}

// Builds the remoter with known clip lengths and offers helpers for a wall, a single press and the
// placed charge.
struct RemoteRig : rig::Rig {
    engine::GameObject* go = nullptr;
    remoter* placer = nullptr;
    engine::GameObject* hand = nullptr;

    RemoteRig(int reserve, int inHand) : Rig(1) {
        // The templates name ChargeProbe only as a string, so its type must be registered before a
        // charge is created from them.
        engine::registerClass<ChargeProbe>();
        go = engine::GameObject::create("Remoter");
        go->setActive(false);
        go->addComponent<engine::Animation>();
        placer = go->addComponent<remoter>();
        placer->placeAnim = engine::AnimationClip::create("place", kPlace);
        placer->fireAnim = engine::AnimationClip::create("detonate", kDetonate);
        placer->readyAnim = engine::AnimationClip::create("ready", kReady);
        placer->hideAnim = engine::AnimationClip::create("hide", 0.3f);
        placer->bombprefab = charge();
        placer->player = player;
        hand = engine::GameObject::create("HandCharge");
        hand->transform()->setParent(go->transform(), false);
        placer->handbomb = hand->transform();
        placer->ammo = reserve;
        placer->currentammo = inHand;
        go->setActive(true);
        // Readies the weapon, and the wait that follows outlasts the 0.5 s ready clip, so every
        // test starts from a weapon at rest.
        placer->doNormal();
        seconds(kReady + 0.1f);
    }
    // The box is 0.2 thick, so the face towards the soldier is at z - 0.1: a wall at 2 is met at
    // 1.9.
    engine::GameObject* wall(float z) {
        engine::GameObject* w = engine::GameObject::create("Wall");
        w->transform()->setPosition({0, 0, z});
        w->addComponent<engine::BoxCollider>()->setSize({4, 4, 0.2f});
        // Passes the new positions to physics at once, so a ray cast before the next physics step
        // already meets the wall.
        engine::Physics::syncTransforms();
        return w;
    }
    // Holds fire for a single frame. A longer hold would also detonate the charge once it is
    // ready.
    void press() {
        hold("Fire1");
        frames(1);
        release("Fire1");
    }
    // Searches the whole scene by name and gives null when no charge has been placed.
    engine::GameObject* placed() const { return engine::GameObject::find("Charge(Clone)"); }
};

}  // namespace

TEST(Remoter, ACloseWallTakesTheChargeFacingOut) {
    RemoteRig r(2, 1);
    engine::GameObject* w = r.wall(2);
    r.press();
    // Just past the half-way point of the placing clip, when the charge is out of the hand but not
    // yet ready.
    seconds(kPlace / 2 + 0.05f);
    engine::GameObject* c = r.placed();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(r.hand->activeSelf());
    // A stuck charge loses its rigid body, so it cannot fall, and becomes a child of the wall, so
    // it follows if the wall moves.
    EXPECT_EQ(c->getComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(c->transform()->parent(), w->transform());
    EXPECT_NEAR(c->transform()->position().z, 1.9f, 1e-3f);
    EXPECT_NEAR(c->transform()->forward().z, -1, 1e-3f);
    EXPECT_FALSE(r.placer->bombready);
    seconds(kPlace / 2);
    EXPECT_TRUE(r.placer->bombready);
}

TEST(Remoter, NothingWithinReachLeavesTheChargeToFall) {
    RemoteRig r(2, 1);
    // Its near face is at 3.4, beyond reach, so the charge keeps its rigid body and gets no
    // parent.
    r.wall(3.5f);
    r.press();
    seconds(kPlace);
    ASSERT_NE(r.placed(), nullptr);
    EXPECT_NE(r.placed()->getComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(r.placed()->transform()->parent(), nullptr);
}

// The placing ray passes the charge's own colliders, and the stage's trigger zones (an alert or
// damage zone across the way), on its way to the wall.
TEST(Remoter, ABulkyChargeLooksPastItsOwnCollidersForTheWall) {
    struct Case {
        float wallAt;  // metres ahead of the hand
        bool stuck;
        bool zone;  // a trigger zone of the stage's across the way to the wall
    };
    // A wall at 2.9 has its face at 2.8 and is still reached, while one at 3.5 with its face at
    // 3.4 is not, so the reach ends between the two. The last case shows that a zone is not taken
    // for a surface when the wall is too far.
    for (const Case& c : {Case{2, true, false}, Case{2.9f, true, false}, Case{3.5f, false, false},
                          Case{2, true, true}, Case{3.5f, false, true}}) {
        SCOPED_TRACE(std::to_string(c.wallAt) + (c.zone ? " in a zone" : ""));
        RemoteRig r(2, 1);
        r.placer->bombprefab = bulkyCharge();
        if (c.zone) {
            engine::GameObject* zone = engine::GameObject::create("AlertZone");
            // The zone fills 1.3 to 1.7 m ahead, nearer than either wall it is paired with, so a
            // ray that stopped at triggers would end there.
            zone->transform()->setPosition({0, 0, 1.5f});
            auto* box = zone->addComponent<engine::BoxCollider>();
            box->setIsTrigger(true);
            box->setSize({6, 6, 0.4f});
        }
        // Made after the zone, so the sync inside wall() covers the zone's position as well.
        engine::GameObject* w = r.wall(c.wallAt);
        r.press();
        seconds(kPlace / 2 + 0.05f);
        engine::GameObject* placed = r.placed();
        ASSERT_NE(placed, nullptr);
        // Only the bulky template has this child, so finding it shows that the replaced prefab was
        // the one placed.
        ASSERT_NE(placed->transform()->find("Casing"), nullptr);
        if (c.stuck) {
            EXPECT_EQ(placed->transform()->parent(), w->transform());
            EXPECT_NEAR(placed->transform()->position().z, c.wallAt - 0.1f, 1e-3f);
            EXPECT_NEAR(placed->transform()->forward().z, -1, 1e-3f);
            EXPECT_EQ(placed->getComponent<engine::Rigidbody>(), nullptr);
        } else {
            EXPECT_EQ(placed->transform()->parent(), nullptr);
            EXPECT_NE(placed->getComponent<engine::Rigidbody>(), nullptr);
        }
    }
}

TEST(Remoter, HeldFirePlacesThenDetonatesAndTakesTheNextCharge) {
    RemoteRig r(2, 1);
    hold("Fire1");
    // One unbroken hold is enough for both steps: the charge is placed at 0.3 s and, once ready at
    // 0.6 s, detonated by the same button.
    seconds(kPlace + 0.05f);
    release("Fire1");
    auto* probe = r.placed()->getComponent<ChargeProbe>();
    EXPECT_EQ(probe->detonations, 1);
    EXPECT_FALSE(r.placer->bombready);
    // The charge keeps its own delay when the weapon is put away.
    EXPECT_FALSE(r.hand->activeSelf());
    // The 0.4 s detonate clip has run out and the hand shows a charge again, yet currentammo is
    // still 0. The count follows later, during the ready clip, when one charge moves over from the
    // reserve of 2.
    seconds(kDetonate + 0.05f);
    EXPECT_TRUE(r.hand->activeSelf());
    EXPECT_EQ(r.placer->currentammo, 0);
    seconds(kReady / 2);
    EXPECT_EQ(r.placer->currentammo, 1);
    EXPECT_EQ(r.placer->ammo, 1);
}

TEST(Remoter, HeldReloadTakesOneChargeAndAnEmptyHandPlacesNothing) {
    RemoteRig r(3, 1);
    r.press();
    seconds(kPlace + 0.05f);
    hold("Reload");
    // Holding the button over many frames must take one charge and not one per frame: the reserve
    // goes from 3 to 2.
    frames(30);
    release("Reload");
    seconds(kReady);
    EXPECT_EQ(r.placer->currentammo, 1);
    EXPECT_EQ(r.placer->ammo, 2);
    EXPECT_TRUE(r.selector->canswitch);

    // With nothing in hand or in reserve, fire held for twice the placing clip must produce no
    // charge and must not push the count below zero. As placed() searches by name, the charge from
    // the first half must not linger in this rig's scene.
    RemoteRig empty(0, 0);
    hold("Fire1");
    seconds(kPlace * 2);
    release("Fire1");
    EXPECT_EQ(empty.placed(), nullptr);
    EXPECT_EQ(empty.placer->currentammo, 0);
}
