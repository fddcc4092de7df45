// UI pictures go to the GPU premultiplied: each colour times its alpha, rounded to nearest.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/TextureCache.h"

namespace {

TEST(Premultiply, EachColourIsScaledByItsAlphaRoundedAndAlphaIsKept) {
    struct Case {
        std::vector<uint8_t> in, out;
    };
    const Case cases[] = {
        {{255, 255, 255, 255}, {255, 255, 255, 255}},  // opaque: unchanged
        {{255, 90, 128, 0}, {0, 0, 0, 0}},             // transparent: black, not white
        {{255, 100, 1, 128}, {128, 50, 1, 128}},       // 0.502 rounds up, 50.2 down
        {{3, 2, 254, 85}, {1, 1, 85, 85}},
        // two pixels, each by its own alpha
        {{200, 200, 200, 255, 200, 200, 200, 51}, {200, 200, 200, 255, 40, 40, 40, 51}},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::premultiplyRgba(c.in), c.out);
}

}  // namespace
