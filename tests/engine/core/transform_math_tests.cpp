// Space: hierarchy poses, the Euler convention authored content relies on, rotations and the
// scalar helpers.
#include <cmath>

#include "CoreTestSupport.h"
#include "engine/core/Math.h"

using namespace engine;
namespace m = engine::math;

namespace {

constexpr float kEps = 1e-4f;

// The tolerance applies to each axis separately, and the axis name is added to the failure text.
void expectVec(const Vec3& got, const Vec3& want, float eps = kEps) {
    EXPECT_NEAR(got.x, want.x, eps) << "x";
    EXPECT_NEAR(got.y, want.y, eps) << "y";
    EXPECT_NEAR(got.z, want.z, eps) << "z";
}
// Same rotation (a quaternion and its negation are one rotation).
void expectRot(const Quat& got, const Quat& want, float degrees = 0.01f) {
    EXPECT_LT(m::angle(got, want), degrees);
}

using Transforms = coretest::CoreTest;

struct Pair {
    Transform* parent;
    Transform* child;
};
// The parent is moved, turned and scaled all at once, so a conversion that forgets one of the
// three gives a wrong number. The child is still a root here; each test attaches it in the way it
// wants to check.
Pair makePair() {
    Transform* p = GameObject::create("P")->transform();
    p->setPosition({1, 2, 3});
    p->setRotation(m::euler(0, 90, 0));
    p->setLocalScale(Vec3(2));
    Transform* c = GameObject::create("C")->transform();
    c->setPosition({5, 0, 0});
    c->setRotation(m::euler(10, 20, 30));
    return {p, c};
}

TEST_F(Transforms, ParentingKeepsTheWorldPose) {
    auto [p, c] = makePair();
    c->setParent(p);
    expectVec(c->position(), {5, 0, 0});
    expectRot(c->rotation(), m::euler(10, 20, 30));
    // The world offset from parent to child is (4, -2, -3). With a yaw of 90 the parent's right is
    // world -Z and its forward world +X, so the offset reads (3, -2, 4) in its axes, and dividing
    // by its scale of 2 gives (1.5, -1, 2).
    expectVec(c->localPosition(), {1.5f, -1, 2});
    // Half of the parent's 2 keeps the world scale at 1.
    expectVec(c->localScale(), Vec3(0.5f));
    expectVec(c->lossyScale(), Vec3(1));
    c->setParent(nullptr);
    expectVec(c->position(), {5, 0, 0});
    expectRot(c->rotation(), m::euler(10, 20, 30));
    expectVec(c->localScale(), Vec3(1));
}

TEST_F(Transforms, ParentingCanKeepTheLocalValues) {
    auto [p, c] = makePair();
    // With false the local numbers stay and the world pose moves instead: 5 units along local X
    // become 10 through the parent's scale.
    c->setParent(p, false);
    expectVec(c->localPosition(), {5, 0, 0});
    expectVec(c->position(), {1, 2, -7});  // 10 along the parent's right, which is world -Z
    // The parent's rotation stands on the left, since the child's own turn is applied first.
    expectRot(c->rotation(), m::euler(0, 90, 0) * m::euler(10, 20, 30));
}

TEST_F(Transforms, HierarchyOrderFindAndLoops) {
    GameObject* root = GameObject::create("Root");
    Transform* r = root->transform();
    Transform* a = GameObject::create("A")->transform();
    Transform* b = GameObject::create("B")->transform();
    Transform* ab = GameObject::create("AB")->transform();
    a->setParent(r);
    b->setParent(r);
    ab->setParent(a);
    EXPECT_EQ(r->childCount(), 2);
    EXPECT_EQ(r->child(1), b);
    // An index past the last child gives null.
    EXPECT_EQ(r->child(2), nullptr);
    // The path starts below r, so r's own name is not part of it.
    EXPECT_EQ(r->find("A/AB"), ab);
    // Each step looks only among direct children: AB exists, but not under B.
    EXPECT_EQ(r->find("B/AB"), nullptr);
    EXPECT_EQ(ab->root(), r);
    EXPECT_TRUE(ab->isChildOf(r));
    EXPECT_EQ(ab->gameObject()->path(), "Root/A/AB");
    r->setParent(ab);  // would make a loop: refused
    EXPECT_EQ(r->parent(), nullptr);
    b->setAsFirstSibling();
    // Moving B to the front shifts A to index 1; no child is lost.
    EXPECT_EQ(b->siblingIndex(), 0);
    EXPECT_EQ(r->child(1), a);
    r->detachChildren();
    EXPECT_EQ(r->childCount(), 0);
    EXPECT_EQ(a->parent(), nullptr);
    // Root, A and B are now scene roots. AB is not counted because only direct children are
    // detached, and it stays under A.
    EXPECT_EQ(root->scene()->rootCount(), 3);
}

TEST_F(Transforms, ParentingUnderAnInactiveObjectHidesTheSubtree) {
    GameObject* hidden = GameObject::create("Hidden");
    hidden->setActive(false);
    GameObject* go = GameObject::create("G");
    go->transform()->setParent(hidden->transform());
    // The object's own flag is untouched by its parent's state, which is why it becomes active
    // again as soon as it leaves the hidden parent.
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(go->activeInHierarchy());
    go->transform()->setParent(nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
}

TEST_F(Transforms, PointsAndDirectionsRoundTrip) {
    auto [p, c] = makePair();
    c->setParent(p);
    // Three different scale factors make a mixed-up axis, or scaling after rotating instead of
    // before, visible in the result.
    c->setLocalScale({1, 3, 0.5f});
    const Vec3 local(0.3f, -2, 7);
    Vec3 world = c->transformPoint(local);
    expectVec(c->inverseTransformPoint(world), local);
    // The fourth component 1 makes the matrix apply its translation; with 0 it would treat the
    // value as a direction.
    glm::vec4 viaMatrix = c->localToWorldMatrix() * glm::vec4(local, 1);
    expectVec(Vec3(viaMatrix), world);
    // The result has length 1 although the parent's scale is 2: directions are only rotated,
    // neither scaled nor moved.
    expectVec(p->transformDirection({0, 0, 1}), {1, 0, 0});
    expectVec(p->inverseTransformDirection({1, 0, 0}), {0, 0, 1});
}

TEST_F(Transforms, MovingAndTurning) {
    Transform* t = GameObject::create("T")->transform();
    t->setRotation(m::euler(0, 90, 0));
    t->translate({0, 0, 2});  // along its own forward, world +X
    expectVec(t->position(), {2, 0, 0});
    // World space ignores the yaw, so this moves along world Z and not along the object's forward.
    t->translate({0, 0, 2}, Space::World);
    expectVec(t->position(), {2, 0, 2});
    // Adds to the present yaw: 90 + 90 = 180, which faces -Z.
    t->rotate({0, 90, 0});
    expectVec(t->forward(), {0, 0, -1});
    t->rotate({1, 0, 0}, -90, Space::World);  // pitch about world X: forward -Z goes down
    expectVec(t->forward(), {0, -1, 0});
    Transform* orbit = GameObject::create("O")->transform();
    orbit->setPosition({1, 0, 0});
    // Moves the position around the pivot: a yaw of 90 takes +X to -Z, so (1, 0, 0) lands on (0,
    // 0, -1).
    orbit->rotateAround({0, 0, 0}, {0, 1, 0}, 90);
    expectVec(orbit->position(), {0, 0, -1});
    orbit->lookAt(Vec3(0, 0, 5));
    expectVec(orbit->forward(), {0, 0, 1});
}

// ---- the Euler convention -------------------------------------------------------------------

class YawOnly : public ::testing::TestWithParam<float> {};

// Yaw turns forward from +Z toward +X: 0 gives (0, 0, 1), 90 gives (1, 0, 0) and 270 gives (-1, 0,
// 0). Up must stay put for every angle.
TEST_P(YawOnly, TurnsForwardTowardPositiveX) {
    const float y = GetParam();
    const float r = y * m::kDeg2Rad;
    Quat q = m::euler(0, y, 0);
    Vec3 f = q * m::forward();
    expectVec(f, {std::sin(r), 0, std::cos(r)});
    expectVec(q * m::right(), {f.z, 0, -f.x});  // right = (forward.z, 0, -forward.x)
    expectVec(q * m::up(), {0, 1, 0});
}

INSTANTIATE_TEST_SUITE_P(Angles, YawOnly,
                         ::testing::Values(0.f, 45.f, 90.f, 180.f, 270.f, -90.f, 33.f));

class NozzlePitch : public ::testing::TestWithParam<float> {};

// At a pitch of -90 forward is straight up whatever the yaw, so the yaw can only be seen in the up
// vector. The parameter 88 gives a yaw of 90, where up is (-1, 0, 0).
TEST_P(NozzlePitch, MinusNinetyPointsStraightUp) {
    Quat q = m::euler(-90, GetParam() + 2, 0);
    expectVec(q * m::forward(), {0, 1, 0});
    float y = (GetParam() + 2) * m::kDeg2Rad;
    expectVec(q * m::up(), {-std::sin(y), 0, -std::cos(y)});  // the top faces back
}

INSTANTIATE_TEST_SUITE_P(Yaws, NozzlePitch, ::testing::Values(0.f, 88.f, 178.f, 211.f, -45.f));

TEST(EulerConvention, SmallPitchAndRollSigns) {
    // s is 0.5 and c about 0.866, so a swapped sine and cosine would show as well as a wrong sign.
    const float s = std::sin(30 * m::kDeg2Rad), c = std::cos(30 * m::kDeg2Rad);
    expectVec(m::euler(-30, 0, 0) * m::forward(), {0, s, c});  // negative X pitches up
    expectVec(m::euler(30, 0, 0) * m::forward(), {0, -s, c});  // positive X pitches down
    expectVec(m::euler(0, 0, 90) * m::up(), {-1, 0, 0});       // positive Z rolls up to -X
}

TEST(EulerConvention, AppliedZThenXThenY) {
    // A quaternion product applies its rightmost factor first: 50 about forward, then 30 about
    // right, then 40 about up. That is why the factors read in the reverse of the order in the
    // test's name.
    Quat composed =
        m::angleAxis(40, m::up()) * m::angleAxis(30, m::right()) * m::angleAxis(50, m::forward());
    expectRot(m::euler(30, 40, 50), composed);
}

// One row of the round trip: the angles put in and the angles expected back, which differ where
// the input lies outside the range that eulerAngles returns.
struct EulerRow {
    Vec3 in;
    Vec3 out;
    bool exact;  // false at the gimbal lock: only the rotation must come back
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerRow> {};

TEST_P(EulerRoundTrip, BackToTheSameRotation) {
    const EulerRow& row = GetParam();
    Vec3 got = m::eulerAngles(m::euler(row.in));
    // Each angle comes back from 0 up to but not including 360, so -30 returns as 330 and a full
    // turn must not appear as 360.
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(got[i], 0.f);
        EXPECT_LT(got[i], 360.f);
    }
    if (row.exact) expectVec(got, row.out, 0.01f);
    // Holds for every row, exact or not: whatever angles come back, they must rebuild the rotation
    // that went in.
    expectRot(m::euler(got), m::euler(row.in));
}

// A pitch of 100 comes back as 80 with yaw and roll of 180, the same rotation with the pitch kept
// within 90 degrees of level. At a pitch of 90 or -90, yaw and roll turn about the same axis, so
// many pairs fit; those rows leave the expected angles empty.
INSTANTIATE_TEST_SUITE_P(
    Rows, EulerRoundTrip,
    ::testing::Values(
        EulerRow{{0, 0, 0}, {0, 0, 0}, true}, EulerRow{{10, 20, 30}, {10, 20, 30}, true},
        EulerRow{{-30, 45, 0}, {330, 45, 0}, true}, EulerRow{{0, -90, 0}, {0, 270, 0}, true},
        EulerRow{{0, 400, 0}, {0, 40, 0}, true}, EulerRow{{0, 0, -10}, {0, 0, 350}, true},
        EulerRow{{45, 0, 90}, {45, 0, 90}, true}, EulerRow{{-88, 182, 0}, {272, 182, 0}, true},
        EulerRow{{100, 0, 0}, {80, 180, 180}, true}, EulerRow{{89.99f, 30, 10}, {}, false},
        EulerRow{{90, 30, 0}, {}, false}, EulerRow{{-90, 120, 40}, {}, false}));

// ---- rotations --------------------------------------------------------------------------------

TEST(Rotations, LookRotation) {
    expectRot(m::lookRotation({1, 0, 0}), m::euler(0, 90, 0));
    // The direction need not have unit length; only where it points matters.
    expectRot(m::lookRotation({0, 0, -4}), m::euler(0, 180, 0));
    // Equal parts down and forward make 45 degrees, positive because positive X pitches down.
    expectRot(m::lookRotation({0, -1, 1}), m::euler(45, 0, 0));
    // The second argument chooses which way is up, so the same forward can be reached with a
    // different roll.
    Quat rolled = m::lookRotation({0, 0, 1}, {1, 0, 0});
    expectVec(rolled * m::up(), {1, 0, 0});
    expectVec(rolled * m::forward(), {0, 0, 1});
    // A direction parallel to the default up leaves no cross product to build the right axis from,
    // so another axis has to take its place.
    expectVec(m::lookRotation({0, 3, 0}) * m::forward(), {0, 1, 0});  // along up: no NaN
    // Without a direction the result is the identity rotation.
    expectRot(m::lookRotation({0, 0, 0}), Quat(1, 0, 0, 0));
}

TEST(Rotations, SlerpAndFriends) {
    Quat a(1, 0, 0, 0), b = m::euler(0, 90, 0);
    expectRot(m::slerp(a, b, 0.5f), m::euler(0, 45, 0));
    // The blend factor is clamped: -1 counts as 0 and 2 as 1, with no swing past either end.
    expectRot(m::slerp(a, b, -1), a);
    expectRot(m::slerp(a, b, 2), b);
    expectRot(m::nlerp(a, b, 0.5f), m::euler(0, 45, 0));
    expectRot(m::nlerp(a, -b, 1), b);  // takes the short way round
    // The last argument is a limit in degrees: 30 of the 90 are turned here, while 300 on the next
    // line is more than needed and stops at b.
    expectRot(m::rotateTowards(a, b, 30), m::euler(0, 30, 0));
    expectRot(m::rotateTowards(a, b, 300), b);
    EXPECT_NEAR(m::angle(a, b), 90, 1e-3);
    expectRot(m::fromToRotation({0, 0, 1}, {1, 0, 0}), b);
    // Opposite vectors have no single axis between them, so only the turned vector is checked and
    // not the rotation itself.
    expectVec(m::fromToRotation({0, 0, 1}, {0, 0, -1}) * m::forward(), {0, 0, -1});
    // The axis is normalised first, so its length of 5 does not change the angle; a zero axis
    // gives no rotation.
    expectRot(m::angleAxis(90, {0, 5, 0}), b);
    expectRot(m::angleAxis(90, {0, 0, 0}), a);
}

// ---- scalar and vector helpers ------------------------------------------------------------------

struct MathRow {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. The helper runs
    // inside the test case, not while the table is built.
    float (*fn)();
    float expected;
};

// Angle differences take the short way: 540 + 30 is 570, or 210 after one turn, and so -150. Both
// half turns give +180, which fixes the open end of the range at -180. For pingPong(3, 2) the
// value rises to 2, then falls, and has come down to 1 at 3.
const MathRow kMath[] = {
    {"deltaAngleBackward", [] { return m::deltaAngle(10, 350); }, -20},
    {"deltaAngleForward", [] { return m::deltaAngle(350, 10); }, 20},
    {"deltaAngleHalfTurn", [] { return m::deltaAngle(0, 180); }, 180},
    {"deltaAngleMinusHalfTurn", [] { return m::deltaAngle(0, -180); }, 180},
    {"deltaAngleManyTurns", [] { return m::deltaAngle(0, 540 + 30); }, -150},
    {"moveTowardsStep", [] { return m::moveTowards(0, 10, 3); }, 3},
    {"moveTowardsArrives", [] { return m::moveTowards(0, 1, 3); }, 1},
    {"moveTowardsDown", [] { return m::moveTowards(5, 0, 2); }, 3},
    {"moveTowardsAngleWraps", [] { return m::moveTowardsAngle(350, 10, 5); }, 355},
    {"moveTowardsAngleArrives", [] { return m::moveTowardsAngle(350, 10, 30); }, 10},
    {"pingPongRising", [] { return m::pingPong(0.5f, 1); }, 0.5f},
    {"pingPongFalling", [] { return m::pingPong(1.5f, 1); }, 0.5f},
    {"pingPongBackAtZero", [] { return m::pingPong(2, 1); }, 0},
    {"pingPongPeak", [] { return m::pingPong(3, 2); }, 1},
    {"repeatNegative", [] { return m::repeat(-1, 3); }, 2},
    {"repeatWraps", [] { return m::repeat(7, 3); }, 1},
    {"lerpClampsHigh", [] { return m::lerp(0, 10, 1.5f); }, 10},
    {"lerpClampsLow", [] { return m::lerp(0, 10, -1); }, 0},
    {"inverseLerp", [] { return m::inverseLerp(0, 10, 5); }, 0.5f},
    {"inverseLerpEmptyRange", [] { return m::inverseLerp(5, 5, 1); }, 0},
    {"clamp01", [] { return m::clamp01(2); }, 1},
    {"angleBetweenAxes", [] { return m::angle(Vec3(1, 0, 0), Vec3(0, 1, 0)); }, 90},
    {"angleWithZeroVector", [] { return m::angle(Vec3(0), Vec3(0, 1, 0)); }, 0},
    {"signedAngleForwardToRight",
     [] { return m::signedAngle(Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 1, 0)); }, 90},
    {"signedAngleForwardToLeft",
     [] { return m::signedAngle(Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(0, 1, 0)); }, -90},
    {"normalizeSafeZero", [] { return glm::length(m::normalizeSafe(Vec3(0))); }, 0},
    {"normalizeSafeUnit", [] { return glm::length(m::normalizeSafe(Vec3(3, 4, 0))); }, 1},
    {"moveTowardsVector", [] { return m::moveTowards(Vec3(0), Vec3(10, 0, 0), 4).x; }, 4},
    {"moveTowardsVectorArrives", [] { return m::moveTowards(Vec3(0), Vec3(0, 1, 0), 4).y; }, 1},
    {"linearToGamma",
     [] {
         // The sRGB curve: 1.055 * 0.5^(1/2.4) - 0.055 is about 0.735357.
         return m::linearToGamma(Color{0.5f, 0, 1, 0.3f}).r;
     },
     0.735357f},
    {"linearToGammaKeepsAlpha",
     [] {
         // Alpha is coverage and not light, so the curve leaves it alone.
         return m::linearToGamma(Color{0.5f, 0, 1, 0.3f}).a;
     },
     0.3f},
    {"smoothDampSettles",
     [] {
         float v = 0, x = 0;
         // 300 steps of 0.02 make 6 s, twenty times the smoothing time of 0.3, so x is within the
         // tolerance of 10 by then. v lives outside the loop so that its value carries over from
         // step to step.
         for (int i = 0; i < 300; ++i) x = m::smoothDamp(x, 10, v, 0.3f, 0.02f);
         return x;
     },
     10},
    {"smoothDampZeroStepStays",
     [] {
         float v = 0;
         // A step of zero must return the start value, not jump to the target or give NaN.
         return m::smoothDamp(2, 10, v, 0.3f, 0);
     },
     2},
};

class MathHelpers : public ::testing::TestWithParam<MathRow> {};

TEST_P(MathHelpers, Value) {
    // The tolerance is absolute, so it is equally tight for a row expecting 355 and one expecting
    // 0.5.
    EXPECT_NEAR(GetParam().fn(), GetParam().expected, 1e-3);
}

// Names each case after its row. GoogleTest requires these names to be unique and made of letters,
// digits and underscores, so new rows must keep to that.
INSTANTIATE_TEST_SUITE_P(Rows, MathHelpers, ::testing::ValuesIn(kMath),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MathHelpersRange, PerlinNoiseStaysInZeroToOneAndVaries) {
    // Starting at the opposite ends of the range lets the first sample set both limits.
    float lo = 1, hi = 0;
    for (int i = 0; i < 400; ++i) {
        // Uneven steps keep most samples off whole-number points, where gradient noise always has
        // the same value. The -7 makes the second coordinate negative for the first 23 samples.
        float n = m::perlinNoise(i * 0.173f, i * 0.311f - 7);
        ASSERT_GE(n, 0.f);
        ASSERT_LE(n, 1.f);
        lo = std::min(lo, n);
        hi = std::max(hi, n);
    }
    EXPECT_GT(hi - lo, 0.3f);
    // The same input must give the same output, with no hidden state between calls.
    EXPECT_EQ(m::perlinNoise(1.5f, 2.5f), m::perlinNoise(1.5f, 2.5f));
}

}  // namespace
