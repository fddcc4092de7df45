// The typed getters: defaults, conversions, and which failures are raised or logged.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/JsonSerializer.h"
#include "game/data/ValueConvert.h"
#include "game/data/VxMap.h"

using Utils::ConversionError;
using Utils::JsonValue;

namespace {

// One map holding one value of every kind the getters meet.
VxMap sample() {
    // The keys name the kind and value they hold; a leading "s" mostly marks text, so "s12" is the
    // string "12" and "int" a real number. The value of "big" is above the int limit of 2147483647
    // but still exact as a float.
    JsonValue root = Utils::JsonSerializer::Decode(R"({
        "int": 7, "neg": -3, "zero": 0, "one": 1,
        "f25": 2.5, "f35": 3.5, "fneg25": -2.5, "f10": 1.0, "f05": 0.5, "big": 3.0e9,
        "t": true, "fl": false, "null": null,
        "s12": "12", "sx": "x", "syes": "yes", "sno": "no", "sTRUE": " TRUE ", "sfalse": "False",
        "strue": "true", "s1": "1", "s0": "0", "sneg": " -42 ", "sbig": "3000000000",
        "sfloat": "2.75", "sexp": "-1.5e3", "empty": "",
        "map": {"a": 1}, "list": [1, 2], "maps": [{"a": 1}]})");
    return VxMap(root.table());
}

// Collects log messages for as long as it lives. The listener holds a pointer to this object, so
// the destructor must remove it, and a copy would remove the same id twice. The lines are declared
// before the id so that they exist when the listener is added.
struct LogCapture {
    std::vector<std::string> lines;
    int id =
        engine::Log::addListener([this](const engine::LogEntry& e) { lines.push_back(e.message); });
    ~LogCapture() { engine::Log::removeListener(id); }
};

}  // namespace

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and 0.5 gives 0. A
// missing key or a null gives the default quietly. A value that cannot become an int, such as the
// text "2.75" or a number past the int range, gives the default and logs one line.
TEST(VxMapGetters, IntConvertsOrLogsAndGivesTheDefault) {
    VxMap map = sample();
    struct Row {
        const char* key;
        int expected;
        bool logs;
    };
    const Row rows[] = {
        {"int", 7, false},     {"neg", -3, false},   {"f25", 2, false},      {"f35", 4, false},
        {"fneg25", -2, false}, {"f05", 0, false},    {"t", 1, false},        {"fl", 0, false},
        {"s12", 12, false},    {"sneg", -42, false}, {"missing", -1, false}, {"null", -1, false},
        {"sx", -1, true},      {"sfloat", -1, true}, {"empty", -1, true},    {"sbig", -1, true},
        {"big", -1, true},     {"map", -1, true},    {"list", -1, true},     {"maps", -1, true},
    };
    for (const Row& row : rows) {
        // A new capture for each row keeps the line count from including earlier rows.
        LogCapture log;
        EXPECT_EQ(map.GetIntValueForKey(row.key, -1), row.expected) << row.key;
        ASSERT_EQ(log.lines.size(), row.logs ? 1u : 0u) << row.key;
        if (row.logs) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            EXPECT_EQ(log.lines[0].rfind("Exception while converting to int: ", 0), 0u)
                << log.lines[0];
        }
    }
}

// Text is matched without regard to case or outer spaces, so " TRUE " counts as true. The number 0
// gives false, but the text "0" is not accepted and throws.
TEST(VxMapGetters, BoolUsesTheTextFormFirst) {
    VxMap map = sample();
    struct Row {
        const char* key;
        bool expected;
    };
    const Row rows[] = {
        {"syes", true},  {"zero", false},   {"t", true},       {"fl", false},   {"one", true},
        {"int", true},   {"f10", true},     {"f05", true},     {"strue", true}, {"s1", true},
        {"sTRUE", true}, {"sfalse", false}, {"missing", true}, {"null", true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(map.GetBoolValueForKey(row.key, true), row.expected) << row.key;
    }
    // A default does not rescue a present value that cannot be converted; it serves missing and
    // null entries.
    for (const char* key : {"sno", "s0", "sx", "empty", "map", "list", "maps"}) {
        EXPECT_THROW(map.GetBoolValueForKey(key, false), ConversionError) << key;
    }
}

// Unlike the int getter, these two raise ConversionError to the caller on a bad value instead of
// logging it and giving the default.
TEST(VxMapGetters, DoubleAndLong) {
    VxMap map = sample();
    EXPECT_EQ(map.GetDoubleValueForKey("int", 0), 7.0);
    EXPECT_EQ(map.GetDoubleValueForKey("f25", 0), 2.5);
    EXPECT_EQ(map.GetDoubleValueForKey("t", 0), 1.0);
    EXPECT_EQ(map.GetDoubleValueForKey("sfloat", 0), 2.75);
    EXPECT_EQ(map.GetDoubleValueForKey("sexp", 0), -1500.0);
    EXPECT_EQ(map.GetDoubleValueForKey("missing", 4.5), 4.5);
    EXPECT_EQ(map.GetDoubleValueForKey("null", 4.5), 4.5);
    for (const char* key : {"sx", "empty", "map", "list"}) {
        EXPECT_THROW(map.GetDoubleValueForKey(key, 0), ConversionError) << key;
    }

    EXPECT_EQ(map.GetLongValueForKey("big", 0), 3000000000LL);
    EXPECT_EQ(map.GetLongValueForKey("sbig", 0), 3000000000LL);
    EXPECT_EQ(map.GetLongValueForKey("f25", 0), 2);
    // Rounds half to even like the int getter: 2.5 gave 2 above and 3.5 gives 4.
    EXPECT_EQ(map.GetLongValueForKey("f35", 0), 4);
    EXPECT_EQ(map.GetLongValueForKey("missing", -9), -9);
    // A float value is rounded to a long, but text with a fraction, "2.75", is refused.
    for (const char* key : {"sx", "sfloat", "map"}) {
        EXPECT_THROW(map.GetLongValueForKey(key, 0), ConversionError) << key;
    }
}

// No widening takes place: even the int 7 throws, so a whole number written without a decimal
// point in the data cannot be read through this getter.
TEST(VxMapGetters, FloatTakesOnlyFloats) {
    VxMap map = sample();
    EXPECT_EQ(map.GetFloatValueForKey("f25", 0), 2.5f);
    EXPECT_EQ(map.GetFloatValueForKey("missing", 3), 3.0f);
    EXPECT_EQ(map.GetFloatValueForKey("null", 3), 3.0f);
    for (const char* key : {"int", "s12", "t", "map"}) {
        EXPECT_THROW(map.GetFloatValueForKey(key, 0), ConversionError) << key;
    }
}

// An empty string is treated like a missing one, so a caller cannot tell the two apart by the
// result.
TEST(VxMapGetters, StringGivesTheDefaultWhenEmpty) {
    VxMap map = sample();
    EXPECT_EQ(map.GetStringValueForKey("sx", "d"), "x");
    EXPECT_EQ(map.GetStringValueForKey("empty", "d"), "d");
    EXPECT_EQ(map.GetStringValueForKey("missing", "d"), "d");
    EXPECT_EQ(map.GetStringValueForKey("null", "d"), "d");
    EXPECT_THROW(map.GetStringValueForKey("int", "d"), ConversionError);
}

// These templates convert nothing. A missing key gives the type's empty value, 0 for an int, and a
// null entry read as a map pointer gives a null pointer.
TEST(VxMapGetters, TypedPropertyNeedsTheExactKind) {
    VxMap map = sample();
    EXPECT_EQ(map.GetProperty<std::int32_t>("int"), 7);
    EXPECT_EQ(map.GetProperty<std::int32_t>("missing"), 0);
    EXPECT_EQ(map.GetProperty<std::string>("sx"), "x");
    EXPECT_EQ(map.GetValueForKey<float>("f25"), 2.5f);
    EXPECT_FALSE(map.GetProperty<std::shared_ptr<VxMap>>("null"));
    EXPECT_TRUE(map.GetValueForKey<std::shared_ptr<VxMap>>("map"));
    EXPECT_THROW(map.GetProperty<float>("int"), ConversionError);
    EXPECT_THROW(map.GetValueForKey<std::string>("int"), ConversionError);
    EXPECT_TRUE(map.GetProperty("missing").isNull());
}

TEST(VxMapGetters, TextForm) {
    struct Row {
        JsonValue value;
        const char* text;
    };
    // Floats are written with up to seven significant digits: 12345678 has eight, so it is rounded
    // and moves to exponent form, while 1234567 is written out. On the small side 0.0001 stays
    // plain and 0.00001 becomes 1E-05.
    const Row rows[] = {
        {true, "True"},
        {false, "False"},
        {-12, "-12"},
        {1.0f, "1"},
        {2.5f, "2.5"},
        {0.1f, "0.1"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {"s", "s"},
        {nullptr, ""},
    };
    for (const Row& row : rows) EXPECT_EQ(Utils::ValueConvert::toText(row.value), row.text);
}
