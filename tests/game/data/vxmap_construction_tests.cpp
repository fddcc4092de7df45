// How the map turns the parser's tables and arrays into maps and lists.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/JsonSerializer.h"
#include "game/data/VxMap.h"

using Utils::JsonSerializer;
using Utils::JsonValue;

namespace {

// The check is EXPECT, not ASSERT, because an ASSERT macro returns without a value and cannot
// stand in a function that returns one. After a failed check the map is still built, from a null
// table, and comes out empty.
VxMap mapOf(const char* json) {
    JsonValue root = JsonSerializer::Decode(json);
    EXPECT_TRUE(root.table()) << json;
    return VxMap(root.table());
}

}  // namespace

// An empty array leaves no entry at all, not an empty list, so one of the two keys is counted.
TEST(VxMapConstruction, EmptyArrayDropsItsKey) {
    VxMap map = mapOf(R"({"a": [], "b": [1, 2]})");
    EXPECT_FALSE(map.ContainsProperty("a"));
    EXPECT_EQ(map.count(), 1);
    auto b = map.GetList<JsonValue>("b");
    ASSERT_TRUE(b);
    EXPECT_EQ(*b, (Utils::JsonList{1, 2}));
}

// The first element picks the form of the whole array. Here it is an object, so the list holds map
// pointers. The number, array, string and null at 1 to 4 become null pointers instead of being
// dropped, so the last object keeps index 5. Test a pointer before following it.
TEST(VxMapConstruction, ArrayLedByAnObjectIsAListOfMaps) {
    VxMap map = mapOf(R"({"l": [{"x": 1}, 5, [1], "s", null, {"y": 2}]})");
    auto maps = map.GetList<VxMap>("l");
    ASSERT_TRUE(maps);
    ASSERT_EQ(maps->size(), 6u);
    ASSERT_TRUE((*maps)[0]);
    EXPECT_EQ((*maps)[0]->GetIntValueForKey("x", 0), 1);
    for (int i = 1; i < 5; ++i) EXPECT_FALSE((*maps)[i]) << i;
    ASSERT_TRUE((*maps)[5]);
    EXPECT_EQ((*maps)[5]->GetIntValueForKey("y", 0), 2);
    // Asking for the wrong element type gives a null list, not a converted one.
    EXPECT_FALSE(map.GetList<JsonValue>("l"));
    EXPECT_TRUE(map.GetIList("l").mapList());
}

// With a number in front the array becomes a list of values, yet an object directly inside it, at
// index 1, is still turned into a map.
TEST(VxMapConstruction, OtherArraysKeepTheirElements) {
    VxMap map = mapOf(R"({"l": [5, {"x": 1}, [{"y": 2}], "s", null, 1.5]})");
    auto values = map.GetList<JsonValue>("l");
    ASSERT_TRUE(values);
    ASSERT_EQ(values->size(), 6u);
    EXPECT_EQ((*values)[0], JsonValue(5));
    auto inner = (*values)[1].map();
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->GetIntValueForKey("x", 0), 1);
    // A nested array stays the parser's list, its objects still tables.
    auto nested = (*values)[2].list();
    ASSERT_TRUE(nested);
    EXPECT_EQ((*nested)[0].kind(), JsonValue::Kind::Table);
    EXPECT_EQ((*values)[3], JsonValue("s"));
    EXPECT_TRUE((*values)[4].isNull());
    EXPECT_EQ((*values)[5], JsonValue(1.5f));
    EXPECT_FALSE(map.GetList<VxMap>("l"));
    EXPECT_TRUE(map.GetIList("l").list());
}

// Empty arrays are dropped at depth too, so "e" is missing two levels down. A null value differs:
// its key stays.
TEST(VxMapConstruction, NestedObjectsBecomeMapsAllTheWayDown) {
    VxMap map = mapOf(R"({"a": {"b": {"c": 7, "e": []}}, "n": null, "s": "t"})");
    auto a = map["a"];
    ASSERT_TRUE(a);
    auto b = (*a)["b"];
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetIntValueForKey("c", 0), 7);
    EXPECT_FALSE(b->ContainsProperty("e"));
    EXPECT_TRUE(map.ContainsProperty("n"));
    EXPECT_TRUE(map.GetProperty("n").isNull());
    EXPECT_FALSE(map["s"]);
    EXPECT_FALSE(map["missing"]);
    EXPECT_TRUE(map.GetIList("a").isNull());
}

TEST(VxMapConstruction, NullTableGivesAnEmptyMap) {
    // One text has a list at its root and the other does not parse, so neither gives a table and
    // the constructor receives null.
    EXPECT_EQ(VxMap(JsonSerializer::Decode("[1]").table()).count(), 0);
    EXPECT_EQ(VxMap(JsonSerializer::Decode("{bad").table()).count(), 0);
}

// A copy has its own entries but shares the nested map objects: the 5 written through the
// original's inner map shows in both copies, while their "v" stays 2.
TEST(VxMapConstruction, CopiesAreShallow) {
    VxMap original = mapOf(R"({"inner": {"x": 1}, "v": 2})");
    VxMap copy(original);
    VxMap fromDictionary(original.GetDictionary());
    original["inner"]->SetProperty("x", 5);
    original.SetProperty("v", 3);
    for (const VxMap* m : {&copy, &fromDictionary}) {
        EXPECT_EQ((*m)["inner"], original["inner"]);
        EXPECT_EQ((*m)["inner"]->GetIntValueForKey("x", 0), 5);
        EXPECT_EQ(m->GetIntValueForKey("v", 0), 2);
    }
}

TEST(VxMapConstruction, MutationAndInspection) {
    VxMap map = mapOf(R"({"a": 1, "b": "x"})");
    map.SetProperty("a", 10);
    map.SetProperty("c", true);
    map.SetProperty("m", std::make_shared<VxMap>());
    EXPECT_EQ(map.GetIntValueForKey("a", 0), 10);
    EXPECT_TRUE(map["m"]);
    EXPECT_EQ(map.count(), 4);

    EXPECT_FALSE(map.DeleteValueForKey("absent"));
    EXPECT_EQ(map.count(), 4);
    EXPECT_TRUE(map.DeleteValueForKey("b"));
    EXPECT_FALSE(map.ContainsProperty("b"));

    std::vector<std::string> keys = map.GetAllKeysN();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "c", "m"}));
    EXPECT_EQ(map.GetAllValuesN().size(), 3u);
    // Properties is a live view of the keys: taken at three entries, it counts two once "c" is
    // erased underneath.
    auto live = map.Properties();
    map.GetDictionary().erase("c");
    EXPECT_EQ(live.size(), 2u);
    std::vector<std::string> liveKeys(live.begin(), live.end());
    std::sort(liveKeys.begin(), liveKeys.end());
    EXPECT_EQ(liveKeys, (std::vector<std::string>{"a", "m"}));
    EXPECT_EQ(map.ToString(), R"({"a":10,"m":{}})");
}
