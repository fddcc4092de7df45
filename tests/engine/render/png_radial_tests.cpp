/*
 * Checks the PNG writer by reading its output back with stb_image, and the radial fill by
 * measuring the shape it returns. A fill comes back as a list of points in the unit square, read
 * as a triangle fan around the first one. Two helpers turn that list into an area and a centre, so
 * the tests don't depend on how the outline is split into triangles.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <vector>

#include "engine/render/PngWriter.h"
#include "engine/render/RadialFill.h"

using namespace engine;

namespace {

// Any PNG reader must read back exactly what was written, also when the pixel data spans
// several stored deflate blocks.
TEST(PngWriter, ImagesReadBackExactly) {
    // The largest image has 300 * 200 * 4 = 240000 bytes of pixels. A stored deflate block holds
    // at most 65535, so it takes at least four.
    for (auto [w, h] : {std::pair{1, 1}, {3, 2}, {300, 200}}) {
        std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
        // The i / 5 term keeps the pattern from repeating every 256 bytes: byte 0 is 0 but byte
        // 256 is 51, so shifted data shows up.
        for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = uint8_t(i * 7 + i / 5);
        std::vector<uint8_t> png = PngWriter::encode(w, h, rgba);
        int rw = 0, rh = 0, n = 0;
        stbi_uc* back = stbi_load_from_memory(png.data(), int(png.size()), &rw, &rh, &n, 4);
        ASSERT_NE(back, nullptr) << w << "x" << h << ": " << stbi_failure_reason();
        EXPECT_EQ(rw, w);
        EXPECT_EQ(rh, h);
        EXPECT_TRUE(std::equal(rgba.begin(), rgba.end(), back));
        stbi_image_free(back);
    }
    // A 2x2 image needs 16 bytes; with 3 the encoder returns an empty result.
    EXPECT_TRUE(PngWriter::encode(2, 2, std::vector<uint8_t>(3)).empty());  // wrong size
    EXPECT_FALSE(PngWriter::write("/nonexistent-dir/x.png", 1, 1, {0, 0, 0, 255}));
}

float fanArea(const std::vector<Vec2>& fan) {
    float a = 0;
    // Writing i + 1 < size() also copes with an empty fan, where size() - 2 would wrap around.
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        Vec2 u = fan[i] - fan[0], v = fan[i + 1] - fan[0];
        a += std::abs(u.x * v.y - u.y * v.x) * 0.5f;
    }
    return a;
}

// Weights each triangle's centre by its area, so thin slivers barely count. An empty fan gives (0,
// 0) instead of dividing by zero.
Vec2 fanCentroid(const std::vector<Vec2>& fan) {
    Vec2 sum(0);
    float total = 0;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        Vec2 u = fan[i] - fan[0], v = fan[i + 1] - fan[0];
        float a = std::abs(u.x * v.y - u.y * v.x) * 0.5f;
        sum += (fan[0] + fan[i] + fan[i + 1]) / 3.f * a;
        total += a;
    }
    return total > 0 ? sum / total : Vec2(0);
}

// The share of the rectangle a radial fill shows, and which part it is.
TEST(RadialFill, SweepsCoverTheirShareFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        float area;
        Vec2 centroid;  // (-1, -1): not checked
    } cases[] = {
        {FillMethod::Radial360, 0, 1, true, 1, {0.5f, 0.5f}},
        {FillMethod::Radial360, 0, 0.5f, true, 0.5f, {0.25f, 0.5f}},     // bottom, over the left
        {FillMethod::Radial360, 0, 0.5f, false, 0.5f, {0.75f, 0.5f}},    // bottom, over the right
        {FillMethod::Radial360, 2, 0.25f, true, 0.25f, {0.75f, 0.75f}},  // top, to the right
        {FillMethod::Radial180, 0, 1, true, 1, {0.5f, 0.5f}},
        {FillMethod::Radial180, 0, 0.5f, true, 0.5f, {0.25f, 0.5f}},
        {FillMethod::Radial90, 0, 1, true, 1, {0.5f, 0.5f}},
        {FillMethod::Radial90, 0, 0.5f, true, 0.5f, {-1, -1}},
        {FillMethod::Radial360, 1, 0.001f, true, 0.001f, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.method) << " origin " << c.origin << " amount "
                                        << c.amount << (c.clockwise ? " cw" : " ccw"));
        std::vector<Vec2> fan = RadialFill::fan(c.method, c.origin, c.amount, c.clockwise);
        EXPECT_NEAR(fanArea(fan), c.area, 1e-3f);
        if (c.centroid.x >= 0) {
            Vec2 got = fanCentroid(fan);
            EXPECT_NEAR(got.x, c.centroid.x, 0.02f);
            EXPECT_NEAR(got.y, c.centroid.y, 0.02f);
        }
        // The sweep has to be cut at the rectangle's edges, not follow a circle beyond them.
        for (const Vec2& p : fan) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, 1);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, 1);
        }
    }
    EXPECT_TRUE(RadialFill::fan(FillMethod::Radial360, 0, 0, true).empty());
}

}  // namespace
