// The lenient reader's own rules, checked through the compact text of the tree it returns:
// ints print bare, floats always with a point, so the kind of every number shows.
#include <gtest/gtest.h>

#include <string>

#include "game/data/JsonSerializer.h"
#include "game/data/JsonWriter.h"

using Utils::JsonSerializer;
using Utils::JsonValue;
using Utils::JsonWriter;

namespace {

// One row of a table test: the label for the failure message, the input text and the expected
// output.
struct Case {
    const char* name;
    std::string json;
    std::string tree;  // JsonWriter text of the result; "null" for a failed document
};

// A failed document and a literal null both print as "null", so a row expecting that text cannot
// tell them apart.
std::string decoded(const std::string& json) {
    return JsonWriter::write(JsonSerializer::Decode(json));
}

// Uses EXPECT, so one failing row does not hide the results of those after it.
void expectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(decoded(c.json), c.tree) << c.name << ": " << c.json;
    }
}

}  // namespace

TEST(JsonParser, ContainersAndLenientCommas) {
    // Commas separate nothing by themselves: extra ones are skipped and missing ones are not
    // needed, so "[,1,,2,]" and "[1 2]" give the same list. Colons, values after keys and matching
    // closing brackets are still required, and one error at any depth turns the whole result into
    // null.
    expectAll({
        {"empty object", "{}", "{}"},
        {"empty array", "[]", "[]"},
        {"stray commas", "[,1,,2,]", "[1,2]"},
        {"no commas", "[1 2]", "[1,2]"},
        {"object commas", "{,\"a\":1,,\"b\":2,}", "{\"a\":1,\"b\":2}"},
        {"object without commas", "{\"a\":1 \"b\":2}", "{\"a\":1,\"b\":2}"},
        {"last duplicate wins", "{\"a\":1,\"a\":2}", "{\"a\":2}"},
        {"text after root ignored", "{\"a\":1} trailing [", "{\"a\":1}"},
        {"key without value", "{\"a\":}", "null"},
        {"key without colon", "{\"a\" 1}", "null"},
        {"no closing brace", "{\"a\":1", "null"},
        {"no closing bracket", "[1,2", "null"},
        {"bracket mismatch", "[1}", "null"},
        {"colon in array", "[1:2]", "null"},
        {"nested failure nulls the root", "{\"a\":[1,{\"b\":.5}],\"c\":1}", "null"},
        {"empty text", "", "null"},
        {"only white space", " \t\r\n", "null"},
        {"form feed is not white space", "[\f1]", "null"},
    });
}

TEST(JsonParser, KeysSkipTheirFirstCharacterUnchecked) {
    // After white space, the reader takes one character as the opening quote without checking
    // which it is, then reads up to the next quote. {true":1} thus loses its t and gives the key
    // "rue". The character must still be one that can start a token, which the first byte of a
    // UTF-8 letter is not.
    expectAll({
        {"digit for a quote", "{1abc\":2}", "{\"abc\":2}"},
        {"word for a quote", "{true\":1}", "{\"rue\":1}"},
        {"bracket for a quote", "{[k\":1}", "{\"k\":1}"},
        {"minus for a quote", "{-k\":1}", "{\"k\":1}"},
        {"no token there", "{\xC3\xA9\":1}", "null"},
        {"space before key", "{  \"k\" : 1 }", "{\"k\":1}"},
    });
}

TEST(JsonParser, NumbersFollowThe32BitRules) {
    // The point alone decides the kind: "1e2" is the int 100, "2.5e1" the float 25.0. A single
    // sign may also stand behind the number, so "4-" is -4, but a second sign or one in the middle
    // fails. A number may begin with a digit or a minus, which is why "-.5" reads and ".5" does
    // not. 16777217 goes through a float even as an int, and so comes out as 16777216.
    expectAll({
        {"point gives float", "[1.0]", "[1.0]"},
        {"int", "[2]", "[2]"},
        {"negative int", "[-3]", "[-3]"},
        {"sign behind", "[4-]", "[-4]"},
        {"plus behind", "[4+]", "[4]"},
        {"float exponent", "[2.5e1]", "[25.0]"},
        {"exponent without point is an int", "[1e2]", "[100]"},
        {"negative exponent truncates", "[1E-2]", "[0]"},
        {"signed exponent", "[5e+3]", "[5000]"},
        {"sign behind exponent", "[2.5e1-]", "[-25.0]"},
        {"point without fraction", "[1.]", "[1.0]"},
        {"point without integer after minus", "[-.5]", "[-0.5]"},
        {"point then exponent", "[0.e1]", "[0.0]"},
        {"negative zero int", "[-0]", "[0]"},
        {"negative zero float", "[-0.0]", "[-0.0]"},
        {"leading zeros", "[007]", "[7]"},
        {"float mantissa", "[16777217]", "[16777216]"},
        {"leading point", "[.5]", "null"},
        {"leading plus", "[+5]", "null"},
        {"leading point in object", "{\"a\":.5}", "null"},
        {"two signs", "[-5-]", "null"},
        {"double minus", "[--5]", "null"},
        {"sign inside", "[1-2]", "null"},
        {"sign before exponent", "[1-e5]", "null"},
        {"exponent without digits", "[1e]", "null"},
        {"exponent sign without digits", "[1e+]", "null"},
        {"two points", "[1.2.3]", "null"},
        {"lone minus", "[-]", "null"},
        {"number then word", "[1true]", "[1,true]"},
    });
}

TEST(JsonParser, NumbersOutOfRangeAreDefined) {
    // Ints are read as floats first and then clamped to the int range. 2147483647 rounds up to
    // 2^31 as a float, one past the largest int, and the clamp brings it back. The largest float
    // below that, 2147483520, converts unchanged. Numbers with a point are not clamped: they
    // become infinity, which the writer prints as 1.0e999, or a zero that keeps its sign.
    expectAll({
        {"largest int", "[2147483647]", "[2147483647]"},
        {"smallest int", "[-2147483648]", "[-2147483648]"},
        {"largest float below 2^31", "[2147483520]", "[2147483520]"},
        {"above int range saturates", "[3000000000]", "[2147483647]"},
        {"below int range saturates", "[-3000000000]", "[-2147483648]"},
        {"int exponent too large", "[1e10]", "[2147483647]"},
        {"int beyond float range", "[1e39]", "[2147483647]"},
        {"negative int beyond float range", "[-1e39]", "[-2147483648]"},
        {"huge exponent", "[1e99999999999999999999]", "[2147483647]"},
        {"float beyond range is infinity", "[1.0e39]", "[1.0e999]"},
        {"negative float beyond range", "[-1.0e39]", "[-1.0e999]"},
        {"float too small is zero", "[1.5e-50]", "[0.0]"},
        {"negative float too small", "[-1.5e-50]", "[-0.0]"},
        {"tiny exponent", "[1.0e-99999999999999999999]", "[0.0]"},
        {"denormal kept", "[1.0e-40]", "[1.0e-40]"},
        {"zero with huge exponent", "[0.0e99999]", "[0.0]"},
        {"many fraction zeros then digit", "[0.000000000000000000000000000000000000000000001]",
         "[1.0e-45]"},
    });
}

TEST(JsonParser, StringsAndEscapes) {
    expectAll({
        {"simple escapes", R"(["\"\\\/\b\f\n\r\t"])", R"(["\"\\/\b\f\n\r\t"])"},
        {"unknown escape dropped", R"(["a\qb"])", R"(["ab"])"},
        {"unicode escape", R"(["\u0041"])", R"(["A"])"},
        {"unicode escape to UTF-8", R"(["\u00e9\u20AC"])", "[\"\xC3\xA9\xE2\x82\xAC\"]"},
        {"unicode escape with spaces", R"(["\u 41 x"])", R"(["Ax"])"},
        {"bad unicode escape", R"(["\u00zz"])", "null"},
        {"escape cut short", R"(["\u12)", "null"},
        {"backslash at end", "[\"abc\\", "null"},
        {"unterminated", "[\"abc", "null"},
        {"raw line break kept", "[\"a\nb\"]", R"(["a\nb"])"},
        {"raw control character kept", "[\"a\x01\"]", R"(["a\u0001"])"},
        {"escaped NUL", R"(["a\u0000b"])", R"(["a\u0000b"])"},
        {"surrogate pair", R"(["\ud83d\ude00"])", "[\"\xF0\x9F\x98\x80\"]"},
        {"lone high surrogate", R"(["\ud83dx"])", "[\"\xEF\xBF\xBDx\"]"},
        {"lone low surrogate", R"(["\ude00"])", "[\"\xEF\xBF\xBD\"]"},
        {"high then other escape", R"(["\ud83d\u0041"])",
         "[\"\xEF\xBF\xBD"
         "A\"]"},
        {"high then bad escape", R"(["\ud83d\uzzzz"])", "null"},
        {"raw UTF-8 kept", "[\"\xE6\x97\xA5\xF0\x9F\x98\x80\"]",
         "[\"\xE6\x97\xA5\xF0\x9F\x98\x80\"]"},
    });
}

TEST(JsonParser, Words) {
    // Words match by exact lower-case spelling and end with their last letter, so "truefalse" is
    // two values. In "truex" the x is left over and starts no token, which fails the list.
    expectAll({
        {"all three", "[true,false,null]", "[true,false,null]"},
        {"capital letter", "[True]", "null"},
        {"no delimiter needed", "[truefalse]", "[true,false]"},
        {"letter left over", "[truex]", "null"},
        {"cut short", "[tru]", "null"},
        {"root word", "false", "false"},
    });
}

TEST(JsonParser, RootValuesKeepTheirFailureResult) {
    // Only at the root does a failed number or escape show as a value.
    expectAll({
        {"failed number", "1-2", "0"},
        {"failed float", "1.2.3", "0.0"},
        {"bad escape", R"("\u00zz")", R"("")"},
        {"escape cut short", R"("\u12)", "null"},
        {"root string", R"("abc")", R"("abc")"},
        {"root number", " 42 rest", "42"},
    });
    // The cast gives the null pointer the type const char*, so this checks the C string form of
    // Decode.
    EXPECT_TRUE(JsonSerializer::Decode(static_cast<const char*>(nullptr)).isNull());
}

TEST(JsonParser, ValueKinds) {
    // The other tests see only printed text. This one reads the stored types: std::int32_t for 1,
    // float for 1.5.
    JsonValue root = JsonSerializer::Decode(R"({"o":{},"l":[],"s":"x","i":1,"f":1.5,"b":true})");
    auto table = root.table();
    // Fatal, because the lines below dereference the table.
    ASSERT_TRUE(table);
    EXPECT_EQ(table->at("o").kind(), JsonValue::Kind::Table);
    EXPECT_EQ(table->at("l").kind(), JsonValue::Kind::List);
    EXPECT_EQ(*table->at("s").getIf<std::string>(), "x");
    EXPECT_EQ(*table->at("i").getIf<std::int32_t>(), 1);
    EXPECT_EQ(*table->at("f").getIf<float>(), 1.5f);
    EXPECT_EQ(*table->at("b").getIf<bool>(), true);
}
