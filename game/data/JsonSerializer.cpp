/*
 * Decodes JSON text into values by recursive descent. Decode starts ParseValue, which peeks at the
 * next token and hands over to the parser for that kind; objects and arrays call ParseValue again
 * for their contents. All of them advance one shared index and report failure through one success
 * flag, which each container checks after each key or value before giving up. The grammar is
 * looser than standard JSON: commas are optional and text after the first value is ignored.
 */
#include "game/data/JsonSerializer.h"

#include <cstdint>
#include <memory>

#include "game/data/Numbers.h"

namespace Utils {
namespace {

// These may continue a number; only a digit or a minus sign can start one.
constexpr std::string_view kNumberCharacters = "0123456789+-.eE";
constexpr std::uint32_t kReplacement = 0xFFFD;

bool isJsonWhitespace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isContinuationByte(char c) {
    // UTF-8 bytes after the first in a character have the form 10xxxxxx.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Sets the flag and gives null, so a parser can fail in one return statement.
JsonValue fail(bool& success) {
    success = false;
    return {};
}

// The text is UTF-8 here; the file format counts UTF-16 code units, which matters only when
// fewer than four characters follow a \u and some of them are not ASCII.
bool hasCodeUnitsLeft(std::string_view json, std::size_t index, int wanted) {
    int units = 0;
    for (; index < json.size() && units < wanted; ++index) {
        auto byte = static_cast<unsigned char>(json[index]);
        // A lead byte from 0xF0 starts a four-byte character, which is a surrogate pair in UTF-16
        // and counts as two. Other characters count once, at their first byte: "aé" is three bytes
        // but two units.
        if (byte >= 0xF0) {
            units += 2;
        } else if (!isContinuationByte(json[index])) {
            units += 1;
        }
    }
    return units >= wanted;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Four characters as a hexadecimal number; white space around the digits is tolerated.
std::optional<std::uint32_t> parseHex4(std::string_view four) {
    std::string_view digits = Numbers::trimWhiteSpace(four);
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        int d = hexDigit(c);
        if (d < 0) return std::nullopt;
        // Four digits at most keep this within 0xFFFF; "00e9" gives 14 * 16 + 9 = 233.
        value = value * 16 + static_cast<std::uint32_t>(d);
    }
    return value;
}

// Writes one to four bytes by size: 0xE9 becomes C3 A9, and 0x20AC becomes E2 82 AC. Surrogate
// halves must be resolved before the call.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isHighSurrogate(std::uint32_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool isLowSurrogate(std::uint32_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// A high surrogate takes the low half from an immediately following \u escape; any half
// without its partner becomes U+FFFD, since UTF-8 cannot hold it.
std::uint32_t joinSurrogates(std::string_view json, std::size_t& index, std::uint32_t unit) {
    if (isLowSurrogate(unit)) return kReplacement;
    if (!isHighSurrogate(unit)) return unit;
    if (json.size() - index < 6 || json[index] != '\\' || json[index + 1] != 'u') {
        return kReplacement;
    }
    auto low = parseHex4(json.substr(index + 2, 4));
    // The index stays put here, so the escape that did not fit is read again on its own.
    if (!low || !isLowSurrogate(*low)) return kReplacement;
    index += 6;
    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((unit - 0xD800) << 10) + (*low - 0xDC00);
}

// Both failures clear the success flag in ParseString, but TextEnded yields no string and BadHex
// an empty one.
enum class Escape { Read, TextEnded, BadHex };

// Reads the four characters after "\u" (index is just past the 'u').
Escape readUnicodeEscape(std::string_view json, std::size_t& index, std::string& out) {
    if (!hasCodeUnitsLeft(json, index, 4)) return Escape::TextEnded;
    auto unit = parseHex4(json.substr(index, 4));
    if (!unit) return Escape::BadHex;
    // Moved before the join, which looks for the second escape right behind these four characters.
    index += 4;
    appendUtf8(out, joinSurrogates(json, index, *unit));
    return Escape::Read;
}

char simpleEscape(char c) {
    switch (c) {
        case '"':
            return '"';
        case '\\':
            return '\\';
        case '/':
            return '/';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            // Zero means no known escape, and the caller tests it as false.
            return 0;
    }
}

}  // namespace

// Empty text gives null. Inside an object or array one bad value makes the whole result null,
// whereas a bare malformed number gives 0.
JsonValue JsonSerializer::Decode(std::string_view json) {
    bool success = true;
    std::size_t index = 0;
    return ParseValue(json, index, success, 0);
}

JsonValue JsonSerializer::Decode(const char* json) {
    // A string_view cannot be built from a null pointer, so this case is settled first.
    if (!json) return {};
    return Decode(std::string_view(json));
}

JsonValue JsonSerializer::ParseValue(std::string_view json, std::size_t& index, bool& success,
                                     int depth) {
    // Peeking leaves the index at the token, because the string, number, object and array parsers
    // consume their own first character. The three words have no parser and are consumed in their
    // cases.
    switch (LookAhead(json, index)) {
        case TOKEN_STRING: {
            auto text = ParseString(json, index, success);
            return text ? JsonValue(std::move(*text)) : JsonValue();
        }
        case TOKEN_NUMBER:
            return ParseNumber(json, index, success);
        case TOKEN_CURLY_OPEN:
            return ParseObject(json, index, success, depth + 1);
        case TOKEN_SQUARED_OPEN:
            return ParseArray(json, index, success, depth + 1);
        case TOKEN_TRUE:
            NextToken(json, index);
            return true;
        case TOKEN_FALSE:
            NextToken(json, index);
            return false;
        case TOKEN_NULL:
            NextToken(json, index);
            return {};
        // A closing bracket, comma or colon in place of a value ends here, as does the end of the
        // text: {"a":} fails.
        default:
            return fail(success);
    }
}

JsonValue JsonSerializer::ParseObject(std::string_view json, std::size_t& index, bool& success,
                                      int depth) {
    // The outermost container has depth 1. Refusing deeper ones before they recurse bounds the use
    // of the stack.
    if (depth > MaxDepth) return fail(success);
    auto table = std::make_shared<JsonTable>();
    NextToken(json, index);
    while (true) {
        Token token = LookAhead(json, index);
        // Commas are skipped wherever they stand between entries, so {,"a":1,,"b":2} has two.
        if (token == TOKEN_COMMA) {
            NextToken(json, index);
            continue;
        }
        // Covers the end of the text and unknown characters; without it an unclosed object would
        // not end the loop properly.
        if (token == TOKEN_NONE) return fail(success);
        if (token == TOKEN_CURLY_CLOSE) {
            NextToken(json, index);
            return table;
        }
        auto key = ParseString(json, index, success);
        if (!success || !key) return fail(success);
        if (NextToken(json, index) != TOKEN_COLON) return fail(success);
        JsonValue value = ParseValue(json, index, success, depth);
        // The flag decides and not the value, since a malformed number comes back as 0 and not as
        // null.
        if (!success) return fail(success);
        (*table)[std::move(*key)] = std::move(value);  // the last duplicate wins
    }
}

JsonValue JsonSerializer::ParseArray(std::string_view json, std::size_t& index, bool& success,
                                     int depth) {
    if (depth > MaxDepth) return fail(success);
    auto list = std::make_shared<JsonList>();
    NextToken(json, index);
    // Each turn consumes something or returns. [1,,2] and [1 2] both give two elements, and [1
    // fails for want of a bracket.
    while (true) {
        Token token = LookAhead(json, index);
        if (token == TOKEN_COMMA) {
            NextToken(json, index);
            continue;
        }
        if (token == TOKEN_NONE) return fail(success);
        if (token == TOKEN_SQUARED_CLOSE) {
            NextToken(json, index);
            return list;
        }
        JsonValue value = ParseValue(json, index, success, depth);
        if (!success) return fail(success);
        list->push_back(std::move(value));
    }
}

std::optional<std::string> JsonSerializer::ParseString(std::string_view json, std::size_t& index,
                                                       bool& success) {
    EatWhitespace(json, index);
    // The opening character is skipped unchecked: an object key may start with any token
    // character, so {1abc":2} has the key "abc". Callers have seen a token here, so it is ASCII.
    if (index < json.size()) ++index;
    std::string text;
    while (index < json.size()) {
        // Plain text is copied in runs. Multi-byte characters pass through whole, since none of
        // their bytes equals a quote or a backslash.
        std::size_t start = index;
        while (index < json.size() && json[index] != '"' && json[index] != '\\') ++index;
        text.append(json.substr(start, index - start));
        if (index == json.size()) break;
        // Steps over the quote or the backslash; a quote ends the string, a backslash leads on to
        // the escape.
        if (json[index++] == '"') return text;
        if (index == json.size()) break;
        char c = json[index++];
        if (c == 'u') {
            Escape read = readUnicodeEscape(json, index, text);
            if (read == Escape::TextEnded) break;
            if (read == Escape::BadHex) {
                success = false;
                return std::string();
            }
        } else if (char plain = simpleEscape(c)) {
            text += plain;
        }  // any other escaped character is dropped with its backslash
    }
    // Reached only when the text ends before the closing quote.
    success = false;
    return std::nullopt;
}

JsonValue JsonSerializer::ParseNumber(std::string_view json, std::size_t& index, bool& success) {
    EatWhitespace(json, index);
    // GetLastIndexOfNumber needs at least one number character at the index, which this
    // guarantees.
    if (index >= json.size() || kNumberCharacters.find(json[index]) == std::string_view::npos) {
        return fail(success);
    }
    std::size_t last = GetLastIndexOfNumber(json, index);
    std::string_view run = json.substr(index, last - index + 1);
    // The whole run is consumed even if it is no valid number.
    index = last + 1;
    std::optional<float> number = Numbers::parseFloatRun(run);
    success = number.has_value();
    float value = number.value_or(0.0f);
    // The point alone decides the type: "1.0" stays a float, "1" and "1e3" become the integers 1
    // and 1000. Both pass through float, so whole numbers beyond 16777216 may be rounded.
    if (run.find('.') != std::string_view::npos) return value;
    return Numbers::truncateToInt32(value);
}

// Moves past one character for punctuation, a quote or the start of a number, and past the whole
// word for true, false and null. On TOKEN_NONE the index rests on the unknown character or at the
// end.
JsonSerializer::Token JsonSerializer::NextToken(std::string_view json, std::size_t& index) {
    EatWhitespace(json, index);
    if (index == json.size()) return TOKEN_NONE;
    char c = json[index++];
    switch (c) {
        case '{':
            return TOKEN_CURLY_OPEN;
        case '}':
            return TOKEN_CURLY_CLOSE;
        case '[':
            return TOKEN_SQUARED_OPEN;
        case ']':
            return TOKEN_SQUARED_CLOSE;
        case ',':
            return TOKEN_COMMA;
        case '"':
            return TOKEN_STRING;
        case ':':
            return TOKEN_COLON;
        default:
            break;
    }
    if (c == '-' || (c >= '0' && c <= '9')) return TOKEN_NUMBER;
    // Steps back so that the word comparison includes its first letter.
    --index;
    std::string_view rest = json.substr(index);
    // The words need no delimiter after them: "truex" reads as true followed by "x".
    if (rest.starts_with("false")) {
        index += 5;
        return TOKEN_FALSE;
    }
    if (rest.starts_with("true")) {
        index += 4;
        return TOKEN_TRUE;
    }
    if (rest.starts_with("null")) {
        index += 4;
        return TOKEN_NULL;
    }
    return TOKEN_NONE;
}

// Takes the index by value, so the caller's position does not move.
JsonSerializer::Token JsonSerializer::LookAhead(std::string_view json, std::size_t index) {
    return NextToken(json, index);
}

void JsonSerializer::EatWhitespace(std::string_view json, std::size_t& index) {
    while (index < json.size() && isJsonWhitespace(json[index])) ++index;
}

std::size_t JsonSerializer::GetLastIndexOfNumber(std::string_view json, std::size_t index) {
    std::size_t last = index;
    while (last < json.size() && kNumberCharacters.find(json[last]) != std::string_view::npos) {
        ++last;
    }
    // The loop stops one past the run: for "12," from index 0 it stops at 2 and the result is 1.
    return last - 1;
}

}  // namespace Utils
