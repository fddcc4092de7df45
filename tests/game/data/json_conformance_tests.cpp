// Standard JSON must read into the tree a strict parser gives. The strict side is nlohmann-json,
// mapped onto the game's value kinds with the game's number rules: a number whose text has a
// "." is the correctly rounded float, any other is that float truncated to a 32-bit int.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "game/data/JsonSerializer.h"
#include "game/data/JsonWriter.h"
#include "game/data/Numbers.h"

using Utils::JsonList;
using Utils::JsonSerializer;
using Utils::JsonTable;
using Utils::JsonValue;

namespace {

using Json = nlohmann::json;

// Reads the number's text straight into a float, which rounds once. Going through nlohmann's
// double would round twice and can land on the neighbouring float. nearby is that double, used
// only when the text lies outside float range.
float correctlyRounded(const std::string& text, double nearby) {
    float value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)ptr;
    // from_chars leaves value untouched when the result is out of range, so 1e39 would read as 0.
    // Narrowing the double gives infinity for 1e39 and zero for 1e-46.
    if (ec == std::errc::result_out_of_range) value = static_cast<float>(nearby);
    return value;
}

// Builds the expected tree from nlohmann's SAX events, which still carry each float's text.
class ExpectedTree : public nlohmann::json_sax<Json> {
public:
    // Filled by the first value event, the one that arrives while no container is open. It stays
    // null if parsing fails before that.
    JsonValue root;

    bool null() override { return add({}); }
    bool boolean(bool v) override { return add(v); }
    // A single conversion from 64-bit integer to float rounds once, just as reading the text
    // would. 16777217 is 2^24 + 1, which a float cannot hold, so it becomes 16777216.
    bool number_integer(number_integer_t v) override { return addWhole(static_cast<float>(v)); }
    // nlohmann reports whole numbers without a minus sign here, up to 18446744073709551615. One
    // more than that no longer fits 64 bits and arrives as number_float.
    bool number_unsigned(number_unsigned_t v) override { return addWhole(static_cast<float>(v)); }
    // Also receives numbers written with an exponent only and whole numbers too long for 64 bits.
    // The text, not the event, therefore decides the kind: 1e5 becomes the int 100000 and 2E-3 the
    // int 0, while 1.5e+10 stays a float.
    bool number_float(number_float_t v, const string_t& text) override {
        float f = correctlyRounded(text, v);
        if (text.find('.') == std::string::npos) return addWhole(f);
        return add(f);
    }
    bool string(string_t& v) override { return add(v); }
    // JSON text has no binary values; nlohmann raises this event only for its binary formats.
    // Returning false would stop the parse.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(std::make_shared<JsonTable>()); }
    // The key arrives before its value, so it waits in the slot of the innermost open container
    // until add uses it.
    bool key(string_t& k) override {
        m_keys.back() = k;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(std::make_shared<JsonList>()); }
    bool end_array() override { return close(); }
    // Returning false makes sax_parse return false, which strictTree reports as a test failure.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    // Truncation and the handling of values beyond int range come from the game's own Numbers, so
    // both trees follow one rule for whole numbers.
    bool addWhole(float f) { return add(Utils::Numbers::truncateToInt32(f)); }
    // Puts a finished value or a newly opened container in its place: the root if nothing is open,
    // else the innermost table under its pending key, else the end of the innermost list.
    bool add(JsonValue v) {
        if (m_open.empty()) {
            root = std::move(v);
        } else if (auto table = m_open.back().table()) {
            (*table)[m_keys.back()] = std::move(v);
        } else {
            // Only tables and lists are ever opened, so what is not a table here is a list.
            m_open.back().list()->push_back(std::move(v));
        }
        return true;
    }
    // The container goes into its parent before it is pushed; pushed first, it would be added to
    // itself. The tree and m_open then refer to the same shared container, so children added later
    // through m_open appear in the tree.
    bool open(JsonValue container) {
        add(container);
        m_open.push_back(container);
        // Lists get an unused empty key too, which keeps both stacks the same height and lets
        // close pop them together.
        m_keys.emplace_back();
        return true;
    }
    bool close() {
        m_open.pop_back();
        m_keys.pop_back();
        return true;
    }

    // Containers still open, outermost first. m_keys runs parallel to it, with the pending key of
    // each.
    std::vector<JsonValue> m_open;
    std::vector<std::string> m_keys;
};

// sax_parse also rejects text after the root, so a document that is not strictly standard fails
// here instead of being compared quietly. The failure is not fatal, and the tree built so far is
// still returned.
JsonValue strictTree(const std::string& json) {
    ExpectedTree tree;
    bool ok = Json::sax_parse(json, &tree);
    EXPECT_TRUE(ok) << "not standard JSON: " << json.substr(0, 200);
    return tree.root;
}

// Compares whole trees, so a number of the wrong kind counts as a difference even if its value is
// right. The messages are cut short because one document is over 100,000 characters long.
void expectSameAsStrict(const std::string& json) {
    JsonValue ours = JsonSerializer::Decode(json);
    JsonValue strict = strictTree(json);
    EXPECT_TRUE(ours == strict) << json.substr(0, 300)
                                << "\n ours:   " << Utils::JsonWriter::write(ours).substr(0, 300)
                                << "\n strict: " << Utils::JsonWriter::write(strict).substr(0, 300);
}

// Wraps inner in depth copies of open and close. With "{}" as inner the result is one level deeper
// than depth: 400 keyed tables around an empty one make 401.
std::string nested(const std::string& open, const std::string& inner, const std::string& close,
                   int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

}  // namespace

TEST(JsonConformance, StandardDocumentsReadLikeAStrictParser) {
    // Many entries sit on a boundary: the ends of the 32-bit and 64-bit ranges, the smallest
    // denormal float, and the code points where UTF-8 grows from one to two and from two to three
    // bytes.
    const std::vector<std::string> documents = {
        "{}",
        "[]",
        R"({"a":{"b":{"c":[]}},"d":[{},[],[[]]]})",
        R"([null,true,false,"",0,-0,0.0,-0.0])",
        R"({"int":123,"neg":-45,"frac":3.25,"exp":1e5,"Exp":2E-3,"signed":1.5e+10,"negexp":-4.5E-7})",
        R"([2147483647,-2147483648,2147483648,-2147483649,4294967296,16777217,16777216])",
        R"([9223372036854775807,-9223372036854775808,18446744073709551615,18446744073709551616])",
        R"([123456789012345678901234567890,0.1,0.2,0.30000000000000004,3.4028234e38])",
        R"([1e-45,1.4e-45,1e-46,1.17549435e-38,123.456e-2,1E0,0e0,0.5e1])",
        R"(["\"\\\/\b\f\n\r\t"])",
        R"(["\u0000\u001f\u0020\u007f\u0080\u07ff\u0800\uffff"])",
        R"(["\ud83d\ude00\uD834\uDD1E","\udbff\udfff","\ud800\udc00"])",
        "[\"caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80\"]",
        "{\"\xC3\xA9t\xC3\xA9\":\"\xE2\x82\xAC\",\"\\u00e9\":1}",
        " \t\r\n{ \t\r\n\"a\" \t\r\n: \t\r\n[ \t\r\n1 \t\r\n, \t\r\n2 \t\r\n] \t\r\n} \t\r\n",
        "[\r\n  {\r\n    \"k\": \"v\"\r\n  }\r\n]",
        R"({"":"","a b":"c d","key with \"quotes\"":"x","\\":"/"})",
        R"([[[[[[[[[[[[[[[[[[[["deep"]]]]]]]]]]]]]]]]]]]])",
        nested("[", "1", "]", 400),
        nested("{\"k\":", "{}", "}", 400),
        nested("[{\"a\":", "[]", "}]", 200),
        R"({"Mission1":{"MissionBriefings":"Clear the base","fpsY":3.5,"Stages":[{"stage":1,"bonus":100,"Bonus":{"gold":2,"cash":120},"Tasks":[{"type":1,"count":10,"name":"Kill"}]}]},"Ads":{"Home":1},"Version":1.2})",
        "[" + std::string(10000, ' ') + "\"" + std::string(100000, 'x') + "\"]",
    };
    for (const std::string& json : documents) expectSameAsStrict(json);
}

namespace {

// Random standard documents: every kind, escapes, non-ASCII text and number forms.
class RandomDocument {
public:
    explicit RandomDocument(unsigned seed) : m_rng(seed) {}

    std::string make() {
        std::string out;
        if (pick(2) == 0) {
            writeObject(out, 0);
        } else {
            writeArray(out, 0);
        }
        return out;
    }

private:
    // Uniform over 0 to n - 1, so n must be at least 1. The standard leaves the distribution's
    // algorithm open, so the same seed can give other documents with another standard library.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    void space(std::string& out) {
        // The empty string is listed twice, so a third of the gaps have no white space.
        static const char* kSpaces[] = {"", "", " ", "\n", "\t", "\r\n  "};
        out += kSpaces[pick(6)];
    }
    void writeValue(std::string& out, int depth) {
        // Kinds 6 and 7 are the containers. Values deeper than 6 draw from 0 to 5 only, which ends
        // the recursion: at most eight containers nest, at depths 0 to 7.
        int kind = pick(depth > 6 ? 6 : 8);
        switch (kind) {
            case 0:
                out += "null";
                break;
            case 1:
                out += pick(2) ? "true" : "false";
                break;
            case 2:
            case 3:
                writeNumber(out);
                break;
            case 4:
            case 5:
                writeString(out);
                break;
            case 6:
                writeObject(out, depth + 1);
                break;
            default:
                writeArray(out, depth + 1);
                break;
        }
    }
    void writeObject(std::string& out, int depth) {
        out += '{';
        int n = pick(5);
        for (int i = 0; i < n; ++i) {
            if (i) out += ',';
            space(out);
            // Distinct keys: a strict parser's choice among duplicates is its own.
            out += "\"k" + std::to_string(i);
            // The index before this random tail is a single digit, 0 to 4, so two keys of one
            // object differ whatever the tail holds.
            writeStringBody(out);
            out += '"';
            space(out);
            out += ':';
            space(out);
            writeValue(out, depth);
            space(out);
        }
        out += '}';
    }
    void writeArray(std::string& out, int depth) {
        out += '[';
        int n = pick(5);
        for (int i = 0; i < n; ++i) {
            if (i) out += ',';
            space(out);
            writeValue(out, depth);
            space(out);
        }
        out += ']';
    }
    void writeNumber(std::string& out) {
        if (pick(2)) out += '-';
        // A quarter of the numbers have up to 25 digits, enough to pass the 64-bit range; the rest
        // have up to 6.
        int digits = 1 + pick(pick(4) == 0 ? 25 : 6);
        // The first digit is never 0, since standard JSON forbids leading zeros.
        out += static_cast<char>('1' + pick(9));
        for (int i = 1; i < digits; ++i) out += static_cast<char>('0' + pick(10));
        if (pick(3) == 0) {
            out += '.';
            // At least one digit follows the point, as the standard demands.
            for (int i = 0, n = 1 + pick(8); i < n; ++i) out += static_cast<char>('0' + pick(10));
        }
        if (pick(3) == 0) {
            out += pick(2) ? 'e' : 'E';
            static const char* kSigns[] = {"", "+", "-"};
            out += kSigns[pick(3)];
            // Exponents up to 44 reach past float range and down into the denormals, yet stay well
            // inside double range, where nlohmann would otherwise report an error.
            out += std::to_string(pick(45));
        }
    }
    void writeString(std::string& out) {
        out += '"';
        writeStringBody(out);
        out += '"';
    }
    void writeStringBody(std::string& out) {
        // Each piece is a complete escape or character, with the surrogate pair kept as one piece,
        // so every concatenation is a valid string. The punctuation and words check that text
        // inside quotes is not taken for structure.
        static const char* kPieces[] = {"a",
                                        "Z",
                                        " ",
                                        "\\\"",
                                        "\\\\",
                                        "\\/",
                                        "\\b",
                                        "\\f",
                                        "\\n",
                                        "\\r",
                                        "\\t",
                                        "\\u0041",
                                        "\\u00E9",
                                        "\\u20ac",
                                        "\\ud83d\\ude00",
                                        "\\u0000",
                                        "\xC3\xA9",
                                        "\xE2\x82\xAC",
                                        "\xF0\x9F\x98\x80",
                                        ",",
                                        ":",
                                        "{",
                                        "]",
                                        "true",
                                        "-1e5"};
        // The bound 25 must match the number of pieces.
        for (int i = 0, n = pick(8); i < n; ++i) out += kPieces[pick(25)];
    }

    std::mt19937 m_rng;
};

}  // namespace

TEST(JsonConformance, RandomStandardDocumentsReadLikeAStrictParser) {
    // The fixed seed makes a failure repeatable. One generator serves all the documents, so each
    // depends on the draws made before it.
    RandomDocument generator(20240611);
    for (int i = 0; i < 2000; ++i) expectSameAsStrict(generator.make());
}
