// The markup the console and the frame counter write, as the renderer and headless measuring
// read it.
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using namespace engine;

namespace {

TEST(RichText, ColourTagsColourTheirLettersAndOtherTagsAreDropped) {
    const Color red{1, 0, 0, 1}, lime{0, 1, 0, 1}, half{1, 1, 1, 128.f / 255.f};
    const struct {
        const char* markup;
        const char* plain;
        std::vector<std::pair<size_t, std::optional<Color>>> colours;  // letter, colour
    } cases[] = {
        {"FPS: <color=lime>60.0</color>", "FPS: 60.0", {{0, {}}, {4, {}}, {5, lime}, {8, lime}}},
        {"<color=red>a<color=#00ff00>b</color>c</color>d",
         "abcd",
         {{0, red}, {1, lime}, {2, red}, {3, {}}}},
        {"<color=#ffffff80>x</color>", "x", {{0, half}}},
        {"<color=RED>x</color>", "x", {{0, red}}},
        // An unknown name (the frame counter's "wight") keeps the label's colour.
        {"<color=wight>9</color>", "9", {{0, {}}}},
        {"<b>bold</b> <i>it</i> <size=20>big</size>", "bold it big", {{0, {}}}},
        // What is no tag of ours stays as text; a stray end tag changes nothing.
        {"a < b > c <x> </color>d", "a < b > c <x> d", {{14, {}}}},
        {"<color>x</color>", "<color>x", {{0, {}}}},
        {"1 <2", "1 <2", {{3, {}}}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        RichText r = RichText::parse(c.markup);
        EXPECT_EQ(r.plain, c.plain) << c.markup;
        EXPECT_EQ(RichText::stripTags(c.markup), c.plain);
        for (const auto& [i, colour] : c.colours)
            EXPECT_EQ(r.colorAt(i), colour) << c.markup << " @" << i;
        for (size_t k = 1; k < r.runs.size(); ++k) {
            EXPECT_LT(r.runs[k - 1].begin, r.runs[k].begin) << c.markup;
            EXPECT_NE(r.runs[k - 1].color, r.runs[k].color) << c.markup;
        }
    }
}

}  // namespace
