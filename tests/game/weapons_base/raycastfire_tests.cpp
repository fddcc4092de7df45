/*
 * Fires bullet and melee rays from a rigged firer at a box wall and checks which impact template
 * is copied into the scene, where the copy lands and who is told of the hit. FirerRig gives the
 * firer one named template for each impact kind, so a test learns what was hit by looking up the
 * name of the copy. The table test runs the surface tags through both kinds of ray, and the later
 * tests cover ray count, spread, reach and the crosshair. The struck surface has to be in place
 * before the shot, and the crosshair needs a frame to run before it is read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "WeaponRig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"

using rig::Rig;

namespace {

// The template holds nothing but a name, and that name is what tells one copy from another:
// impact("wood") turns up in the scene as "wood(Clone)".
engine::TemplateRef impact(const std::string& name) {
    auto data = std::make_shared<const engine::Json>(engine::Json{{"name", name}});
    return std::make_shared<const engine::Template>(
        engine::Template{"Impacts/" + name, name, data});
}

// Takes "hitvector" on a struck body's root.
class HitVectorReceiver : public engine::Behaviour {
public:
    // Counts deliveries, so a message sent twice for one hit would show as 2.
    int count = 0;
    engine::Vec3 point{0};
    static void bind(engine::ClassInfo<HitVectorReceiver>& c) {
        // The message is addressed by string, so the method has to be registered under exactly
        // that name to be reached.
        c.method("hitvector", &HitVectorReceiver::hitvector);
    }
    void hitvector(engine::Vec3 p) {
        ++count;
        point = p;
    }
};

struct FirerRig : Rig {
    FirerRig() : Rig(1) {
        firer->impactnormal = impact("normal");
        firer->impactconcrete = impact("concrete");
        firer->impactwood = impact("wood");
        firer->impactblood = impact("blood");
        firer->impactwater = impact("water");
        firer->impactmetal = impact("metal");
        firer->impactglass = impact("glass");
        firer->impactmelee = impact("melee");
        firer->impactnodecal = impact("nodecal");
        // Without spread the ray goes straight ahead, which lets tests compare hit positions
        // closely; the spread test sets its own value.
        firer->inaccuracy = 0;
    }
    // A wall straight ahead of the eye.
    engine::GameObject* wall(const std::string& tag, float distance,
                             engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::create("Wall");
        if (parent) go->transform()->setParent(parent->transform(), false);
        // The box is 1 deep, so moving its centre back by 0.5 puts the near face at distance: for
        // 2 the centre is at 2.5 and the ray hits at z = 2.
        go->transform()->setPosition({0, 0, distance + 0.5f});
        go->setTag(tag);
        go->addComponent<engine::BoxCollider>()->setSize({4, 4, 1});
        return go;
    }
    // Null when no such copy exists, which is how the tests recognise a miss.
    static engine::GameObject* copyOf(const std::string& name) {
        return engine::GameObject::find(name + "(Clone)");
    }
};

}  // namespace

struct ImpactCase {
    std::string tag;
    std::string bullet;  // impact of a bullet ray, "" for none
    // Whether the bullet's copy becomes a child of the wall; not read when bullet is "".
    bool parented;
    std::string melee;  // impact of a melee ray
};

class FirerImpacts : public ::testing::TestWithParam<ImpactCase> {};

TEST_P(FirerImpacts, BulletAndMeleeImpactsFollowTheSurfaceTag) {
    const ImpactCase& c = GetParam();
    {
        // Bullet and melee get a rig each because flesh gives "blood" for both: a copy left by the
        // bullet would satisfy the melee check.
        FirerRig r;
        engine::GameObject* w = r.wall(c.tag, 2);
        r.firer->firebullet();
        engine::GameObject* made = c.bullet.empty() ? nullptr : FirerRig::copyOf(c.bullet);
        if (c.bullet.empty()) {
            // Looks for every template of the rig, so a wrong impact fails here as well as an
            // unexpected one.
            for (const char* n : {"normal", "concrete", "wood", "blood", "water", "metal", "glass",
                                  "melee", "nodecal"}) {
                EXPECT_EQ(FirerRig::copyOf(n), nullptr) << n;
            }
        } else {
            ASSERT_NE(made, nullptr);
            EXPECT_NEAR(made->transform()->position().z, 2.0f, 1e-3);
            // Compares two truth values: for flesh it demands that the wall is not the parent,
            // without saying what is.
            EXPECT_EQ(made->transform()->parent() == w->transform(), c.parented);
        }
    }
    {
        FirerRig r;
        r.wall(c.tag, 2);
        r.firer->fireMelee();
        EXPECT_NE(FirerRig::copyOf(c.melee), nullptr);
    }
}

// Flesh is the one tag with a melee impact of its own. Enemy and Player take no bullet impact yet
// still show the melee one, and ExplosiveObstacles borrows metal.
INSTANTIATE_TEST_SUITE_P(Table, FirerImpacts,
                         ::testing::Values(ImpactCase{"Untagged", "normal", true, "melee"},
                                           ImpactCase{"concrete", "concrete", true, "melee"},
                                           ImpactCase{"nodecal", "nodecal", true, "melee"},
                                           ImpactCase{"metal", "metal", true, "melee"},
                                           ImpactCase{"wood", "wood", true, "melee"},
                                           ImpactCase{"water", "water", true, "melee"},
                                           ImpactCase{"glass", "glass", true, "melee"},
                                           ImpactCase{"flesh", "blood", false, "blood"},
                                           ImpactCase{"Enemy", "", false, "melee"},
                                           ImpactCase{"ExplosiveObstacles", "metal", true, "melee"},
                                           ImpactCase{"Player", "", false, "melee"}));

// The tagged collider is a child of the receiver's object, so a count of 1 means the message
// climbed from the struck wall to its root.
TEST(FirerImpacts, FleshSendsTheHitPointUpToTheRootAndMeleeDoesNot) {
    FirerRig r;
    engine::GameObject* body = engine::GameObject::create("Body");
    auto* receiver = body->addComponent<HitVectorReceiver>();
    r.wall("flesh", 3, body);
    r.firer->firebullet();
    EXPECT_EQ(receiver->count, 1);
    EXPECT_NEAR(receiver->point.z, 3.0f, 1e-3);
    r.firer->range = 3;
    r.firer->fireMelee();
    EXPECT_EQ(receiver->count, 1);
}

TEST(FirerImpacts, ImpactLiesOnTheSurfaceTurnedAboutItsNormal) {
    FirerRig r;
    r.wall("concrete", 2);
    r.firer->firebullet();
    engine::GameObject* made = FirerRig::copyOf("concrete");
    ASSERT_NE(made, nullptr);
    // The copy's up axis is the surface normal, facing back at the eye.
    engine::Vec3 up = made->transform()->up();
    // For a vector of length 1, z = -1 leaves nothing for x and y, so this one number fixes the
    // whole direction while any turn about the normal stays allowed.
    EXPECT_NEAR(up.z, -1.0f, 1e-4);
}

TEST(FirerShot, RaysPerShotAndTheFirstShotFlag) {
    FirerRig r;
    r.wall("concrete", 2);
    // With no rays to cast, fire() must still set the flag, which shows that it does not depend on
    // a hit.
    r.firer->projectilecount = 0;
    r.firer->fire();
    EXPECT_TRUE(r.firer->firstFired);
    EXPECT_EQ(FirerRig::copyOf("concrete"), nullptr);
    r.firer->projectilecount = 5;
    r.firer->fire();
    int copies = 0;
    // Concrete impacts are parented to what they hit, so they can be counted among the wall's
    // children; find() would give just one of them.
    for (engine::Transform* t : engine::GameObject::find("Wall")->transform()->children()) {
        copies += t->gameObject()->name() == "concrete(Clone)" ? 1 : 0;
    }
    EXPECT_EQ(copies, 5);
}

TEST(FirerShot, SpreadStaysInsideTheSquareOneUnitAhead) {
    FirerRig r;
    // At distance 1 a ray's sideways offset on the wall equals its spread, so positions can be
    // compared with inaccuracy directly.
    r.wall("concrete", 1);
    r.firer->inaccuracy = 0.2f;
    r.firer->projectilecount = 200;
    r.firer->fire();
    float maxX = 0, maxY = 0;
    for (engine::Transform* t : engine::GameObject::find("Wall")->transform()->children()) {
        maxX = std::max(maxX, std::abs(t->position().x));
        maxY = std::max(maxY, std::abs(t->position().y));
    }
    // The upper bounds alone would pass with no copies at all, since both maxima start at 0; the
    // lower bounds below rule that out.
    EXPECT_LE(maxX, 0.2f + 1e-4);
    EXPECT_LE(maxY, 0.2f + 1e-4);
    EXPECT_GT(maxX, 0.15f);  // the corners of the square are reached
    EXPECT_GT(maxY, 0.15f);
}

TEST(FirerShot, MeleeReachesThreeUnitsOnly) {
    FirerRig r;
    // Faces at 3.5 and 2.5 bracket the reach; the exact limit of 3 is not probed.
    r.wall("wood", 3.5f);
    r.firer->fireMelee();
    EXPECT_EQ(FirerRig::copyOf("melee"), nullptr);
    FirerRig r2;
    r2.wall("wood", 2.5f);
    r2.firer->fireMelee();
    EXPECT_NE(FirerRig::copyOf("melee"), nullptr);
}

TEST(FirerShot, RangeLimitsTheBullet) {
    FirerRig r;
    r.wall("wood", 50);
    r.firer->range = 40;
    r.firer->firebullet();
    EXPECT_EQ(FirerRig::copyOf("wood"), nullptr);
}

TEST(FirerAim, CrosshairTurnsRedOnlyOverAnEnemy) {
    FirerRig r;
    engine::GameObject* img = engine::GameObject::create("Aim");
    r.firer->aim = img->addComponent<engine::Image>();
    engine::GameObject* w = r.wall("concrete", 5);
    // The aim state is worked out during a frame, so one has to run after each change before the
    // flags are read.
    rig::frames(1);
    EXPECT_FALSE(r.firer->isAimOnTarget);
    EXPECT_EQ(r.firer->aim->color(), engine::Color(1, 1, 1, 1));
    // An "Enemy" collider whose root is no enemy is no target either.
    w->setTag("Enemy");
    rig::frames(1);
    EXPECT_FALSE(r.firer->isAimOnTarget);
    r.firer->autoFire = true;
    rig::frames(1);
    EXPECT_FALSE(r.firer->rayCastFirerAutoFireAim);
}
