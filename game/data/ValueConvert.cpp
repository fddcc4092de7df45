/*
 * Turns one JSON value into a number, boolean or text by switching on its stored kind. Both
 * integer widths share toInteger, which sends strings to parseInteger and floats to the rounding
 * function it is given. The throwing helpers build the messages, so callers that want a default
 * must catch ConversionError or test for null beforehand. No state is kept between calls.
 */
#include "game/data/ValueConvert.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "game/data/ConversionError.h"
#include "game/data/JsonWriter.h"
#include "game/data/Numbers.h"

namespace Utils {
namespace {

// Being noreturn, this and the two helpers below let a switch branch or a function end in a throw
// without a return value.
[[noreturn]] void cannotConvert(const JsonValue& value, const char* target) {
    throw ConversionError(std::string("cannot convert a ") + toString(value.kind()) + " to " +
                          target);
}

[[noreturn]] void notInFormat(const std::string& text, const char* target) {
    throw ConversionError("input string '" + text + "' is not in a correct format for " + target);
}

[[noreturn]] void outOfRange(const char* target) {
    throw ConversionError(std::string("value was either too large or too small for ") + target);
}

// [white space][sign]digits[white space], checked against the range of Int.
template <class Int>
Int parseInteger(const std::string& text, const char* target) {
    // Only the trimmed view is parsed; text stays whole so that the error message quotes the input
    // as it came.
    std::string_view s = Numbers::trimWhiteSpace(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // from_chars stops quietly at the first character that is not a digit, so "12x" would pass as
    // 12 without this check. It also turns away an empty string, a lone sign, "+-5" and "1.5".
    bool digitsOnly =
        !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly) notInFormat(text, target);
    std::uint64_t magnitude = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    (void)ptr;
    auto max = static_cast<std::uint64_t>(std::numeric_limits<Int>::max());
    // The negative side reaches one further than the positive: for Int32, 2147483648 is accepted
    // only with a minus sign. A number too long even for 64 unsigned bits shows up in ec instead.
    if (ec != std::errc() || magnitude > max + (negative ? 1 : 0)) outOfRange(target);
    if (!negative) return static_cast<Int>(magnitude);
    // "-0" ends here, so magnitude - 1 below cannot wrap around.
    if (magnitude == 0) return 0;
    // Negating in two steps keeps the lowest value in range: for Int32, 2147483648 becomes
    // 2147483647, then -2147483647, then -2147483648. Casting the magnitude first would not fit
    // the type.
    return static_cast<Int>(-static_cast<Int>(magnitude - 1) - 1);
}

// The rounding function comes in as a pointer because each width has its own limits; an empty
// result from it is reported as out of range.
template <class Int>
Int toInteger(const JsonValue& value, const char* target, std::optional<Int> (*round)(double)) {
    switch (value.kind()) {
        case JsonValue::Kind::Null:
            return 0;
        case JsonValue::Kind::Bool:
            return *value.getIf<bool>() ? 1 : 0;
        case JsonValue::Kind::Int:
            return *value.getIf<std::int32_t>();
        case JsonValue::Kind::Float: {
            auto rounded = round(static_cast<double>(*value.getIf<float>()));
            if (!rounded) outOfRange(target);
            return *rounded;
        }
        case JsonValue::Kind::String:
            return parseInteger<Int>(*value.getIf<std::string>(), target);
        default:
            cannotConvert(value, target);
    }
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // The four-iterator form of std::equal also compares lengths, so "tru" does not match "true".
    // Only ASCII letters are folded, independent of the locale.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

}  // namespace

std::int32_t ValueConvert::toInt32(const JsonValue& value) {
    return toInteger<std::int32_t>(value, "Int32", &Numbers::roundToInt32);
}

std::int64_t ValueConvert::toInt64(const JsonValue& value) {
    return toInteger<std::int64_t>(value, "Int64", &Numbers::roundToInt64);
}

double ValueConvert::toDouble(const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::Null:
            return 0;
        case JsonValue::Kind::Bool:
            return *value.getIf<bool>() ? 1 : 0;
        case JsonValue::Kind::Int:
            return *value.getIf<std::int32_t>();
        case JsonValue::Kind::Float:
            // Widening keeps the float's own rounding, so a stored 0.1 comes out as about
            // 0.100000001 and not as the double 0.1.
            return *value.getIf<float>();
        case JsonValue::Kind::String: {
            const std::string& text = *value.getIf<std::string>();
            if (auto number = Numbers::parseDouble(text)) return *number;
            notInFormat(text, "Double");
        }
        default:
            cannotConvert(value, "Double");
    }
}

bool ValueConvert::toBoolean(const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::Null:
            return false;
        case JsonValue::Kind::Bool:
            return *value.getIf<bool>();
        case JsonValue::Kind::Int:
            return *value.getIf<std::int32_t>() != 0;
        case JsonValue::Kind::Float:
            // Nothing is rounded first, so 0.5 is true; NaN is true as well, because it compares
            // unequal to 0.
            return *value.getIf<float>() != 0;
        case JsonValue::Kind::String: {
            const std::string& text = *value.getIf<std::string>();
            // " TRUE " is accepted, while the strings "1", "0" and "yes" throw, unlike the number
            // 1.
            std::string_view word = Numbers::trimWhiteSpace(text);
            if (equalsIgnoreCase(word, "true")) return true;
            if (equalsIgnoreCase(word, "false")) return false;
            notInFormat(text, "Boolean");
        }
        default:
            cannotConvert(value, "Boolean");
    }
}

// Containers do not throw here as they do in the other conversions; they fall through to the JSON
// writer.
std::string ValueConvert::toText(const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::Null:
            return "";
        case JsonValue::Kind::Bool:
            return *value.getIf<bool>() ? "True" : "False";
        case JsonValue::Kind::Int:
            return std::to_string(*value.getIf<std::int32_t>());
        case JsonValue::Kind::Float:
            return Numbers::formatGeneral(*value.getIf<float>());
        case JsonValue::Kind::String:
            return *value.getIf<std::string>();
        default:
            return JsonWriter::write(value);
    }
}

}  // namespace Utils
