// Hostile or broken text (downloaded files, truncated writes) must give null, never a crash.
// Run under ASan and UBSan in CI.
#include <gtest/gtest.h>

#include <string>

#include "game/data/JsonSerializer.h"
#include "game/data/JsonWriter.h"

using Utils::JsonSerializer;
using Utils::JsonValue;

namespace {

// times must not be negative: the cast to size_t would turn it into a huge reservation.
std::string repeat(const std::string& piece, int times) {
    std::string out;
    out.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Mixes nested containers, escapes, a surrogate pair, signs and each word except false. The text
// must end exactly at the root's closing brace, because the prefix test relies on every shorter
// cut being incomplete.
const char* kFixture = R"({"Mission1": {"MissionBriefings": "Hold the \"airport\"\n",
  "fpsY": 3.5, "totalEnemies": 40, "playerPosX": -12.25, "flag": true, "none": null,
  "Stages": [{"stage": 1, "bonus": 100, "Bonus": {"gold": 2, "cash": 120, "xp": 5},
    "Tasks": [{"type": 1, "count": 10, "name": "Kill \u00e9 \ud83d\ude00"}],
    "levelOrganiserMeta": {"soldierEnemies": {"initialMeta": [{"id": "1_2_1", "damage": 1.5}],
      "waveGenerationCount": [{"count": 3}, {}, {"count": 5}]}}}]},
  "Ads": {"Home": 1, "Pause": 0}, "Version": 2})";

}  // namespace

TEST(JsonRobustness, DeepNestingGivesNullWithoutCrashing) {
    // The last piece opens two containers at a time, so it also covers lists and tables in
    // alternation.
    for (const char* open : {"[", "{\"a\":", "[{\"a\":"}) {
        EXPECT_TRUE(JsonSerializer::Decode(repeat(open, 100000)).isNull()) << open;
    }
    // Well-formed but too deep still fails.
    std::string deep = repeat("[", 100000) + repeat("]", 100000);
    EXPECT_TRUE(JsonSerializer::Decode(deep).isNull());
}

TEST(JsonRobustness, NestingLimitIsExact) {
    const int limit = JsonSerializer::MaxDepth;
    // arrays(3) is "[[[]]]", three lists.
    auto arrays = [](int depth) { return repeat("[", depth) + repeat("]", depth); };
    auto objects = [](int depth) {
        // The innermost "{}" counts as a level, hence depth - 1 wrappers: objects(3) is
        // {"k":{"k":{}}}.
        return repeat("{\"k\":", depth - 1) + "{}" + repeat("}", depth - 1);
    };
    EXPECT_FALSE(JsonSerializer::Decode(arrays(limit)).isNull());
    // One level more must fail, which pins the limit from both sides for lists and, below, for
    // tables.
    EXPECT_TRUE(JsonSerializer::Decode(arrays(limit + 1)).isNull());
    EXPECT_FALSE(JsonSerializer::Decode(objects(limit)).isNull());
    EXPECT_TRUE(JsonSerializer::Decode(objects(limit + 1)).isNull());
}

TEST(JsonRobustness, EveryPrefixOfADocumentIsSafe) {
    std::string text = kFixture;
    // If the full text failed too, null for each prefix would prove nothing.
    ASSERT_FALSE(JsonSerializer::Decode(text).isNull());
    // Runs from the empty text to the text without its last byte.
    for (std::size_t n = 0; n < text.size(); ++n) {
        // A cut anywhere loses the root's closing brace, so the whole document fails.
        EXPECT_TRUE(JsonSerializer::Decode(std::string_view(text).substr(0, n)).isNull()) << n;
    }
}

TEST(JsonRobustness, EveryByteChangeIsSafe) {
    std::string text = kFixture;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The set covers the characters that steer the reader, a NUL, the lead byte of a two-byte
        // UTF-8 sequence, and 0xFF, which never occurs in UTF-8.
        for (char c : {'\0', '"', '\\', '{', ']', ',', '-', 'u', '\xC3', '\xFF'}) {
            std::string changed = text;
            changed[i] = c;
            JsonValue value = JsonSerializer::Decode(changed);
            // Some changes still leave a readable document, so no particular result is expected. A
            // tree that does come back must also survive being written.
            if (!value.isNull()) Utils::JsonWriter::write(value);
        }
    }
}

TEST(JsonRobustness, WrittenTreesReadBackTheSame) {
    // The dump tool relies on this: the text it prints parses back into the same tree.
    const char* documents[] = {
        kFixture,
        R"([1.0,2,-0.0,1e39,-1.0e39,1.0e-40,16777217,3e9,"\u0001\u001f\u007f",[[]],{}])",
        R"({"a\"b":{"\\":[true,false,null]},"\ud83d\ude00":"\ud800"})",
    };
    for (const char* json : documents) {
        JsonValue first = JsonSerializer::Decode(json);
        std::string text = Utils::JsonWriter::write(first);
        JsonValue second = JsonSerializer::Decode(text);
        EXPECT_TRUE(first == second) << json << "\n -> " << text;
        // Comparing the text as well catches what float equality cannot: -0.0 equals 0.0, but the
        // two print differently.
        EXPECT_EQ(Utils::JsonWriter::write(second), text);
    }
}
