// The one random source: repeatable from a seed, int ranges exclude the maximum, float ranges
// include both ends.
#include <climits>
#include <set>

#include "CoreTestSupport.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

// Reseeds first, so the result depends on the seed alone and not on earlier draws. Three kinds of
// draw are interleaved, giving 150 values per call.
std::vector<float> draws(uint64_t seed) {
    Random::seed(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(float(Random::range(0, 1000)));
        out.push_back(Random::range(-5.f, 5.f));
        out.push_back(Random::insideUnitSphere().x);
    }
    return out;
}

TEST(RandomSource, SeededSequencesRepeat) {
    auto a = draws(7);
    EXPECT_EQ(draws(7), a);
    EXPECT_NE(draws(8), a);
}

TEST(RandomSource, IntRangeExcludesMax) {
    Random::seed(1);
    std::set<int> seen;
    // With four possible values, 3000 draws make it practically impossible to miss one, so the set
    // comparison below is dependable.
    for (int i = 0; i < 3000; ++i) {
        int v = Random::range(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
    for (int i = 0; i < 1000; ++i) {
        // The distance from INT_MIN to INT_MAX is 2^32 - 1, which does not fit in an int. This
        // range fails if the width is computed in int arithmetic.
        int v = Random::range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(RandomSource, EmptyIntRangeGivesMin) {
    EXPECT_EQ(Random::range(5, 5), 5);
    // A reversed range counts as empty and also gives its first argument.
    EXPECT_EQ(Random::range(5, 3), 5);
    std::vector<int> one{42};
    EXPECT_EQ(Random::pick(one), 42);
}

TEST(RandomSource, FloatRangeIncludesBothEnds) {
    Random::seed(3);
    bool low = false, high = false;
    // Each end comes up about once in 2^24 draws.
    for (int i = 0; i < (1 << 28) && !(low && high); ++i) {
        float v = Random::range(2.f, 3.f);
        ASSERT_GE(v, 2.f);
        ASSERT_LE(v, 3.f);
        low = low || v == 2.f;
        high = high || v == 3.f;
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
    EXPECT_EQ(Random::range(4.f, 4.f), 4.f);
}

TEST(RandomSource, ShapesStayInside) {
    Random::seed(11);
    for (int i = 0; i < 1000; ++i) {
        // The small margins allow for float rounding when the length is computed.
        ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.f + 1e-6f);
        ASSERT_LE(glm::length(Random::insideUnitCircle()), 1.f + 1e-6f);
        ASSERT_NEAR(glm::length(Random::onUnitSphere()), 1.f, 1e-5f);
        ASSERT_NEAR(glm::length(Random::rotation()), 1.f, 1e-5f);
        float v = Random::value();
        ASSERT_TRUE(v >= 0 && v <= 1);
    }
}

}  // namespace
