/*
 * Reads decimal text into float or double and converts numbers to integers and text. Parsing runs
 * in two steps: the scan functions gather the accepted characters in a Decimal, then convert()
 * passes that text to std::from_chars and applies the sign. The scanners return the position they
 * stopped at, and the public parsers reject input with anything left over. Rounding to integers
 * checks the range before the cast.
 */
#include "game/data/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Utils {
namespace {

constexpr long kExponentCap = 100000;  // far beyond any double; keeps the sum from overflowing

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The unsigned part of a decimal number, rewritten for std::from_chars, with the power of ten of
// its first non-zero digit so that a result out of range can be told apart as huge or tiny.
struct Decimal {
    std::string text;
    bool hasDigits = false;
    bool nonZero = false;
    long magnitude = 0;
};

// Appends digits to d.text and works out the magnitude. In "0012" the 1 sets it to 0 and the one
// digit after it raises it to 1; in the fraction "005" two zeros precede the 5, giving -3.
std::size_t scanDigits(std::string_view s, std::size_t pos, Decimal& d, bool fraction) {
    long afterFirst = 0;   // integer digits after the first non-zero one
    long zerosBefore = 0;  // fraction zeros before the first non-zero one
    for (; pos < s.size() && isDigit(s[pos]); ++pos) {
        d.text += s[pos];
        d.hasDigits = true;
        if (d.nonZero) {
            ++afterFirst;
        } else if (s[pos] != '0') {
            d.nonZero = true;
            d.magnitude = fraction ? -(zerosBefore + 1) : 0;
        } else {
            ++zerosBefore;
        }
    }
    if (!fraction && d.nonZero) d.magnitude = afterFirst;
    return pos;
}

// An exponent is taken only when digits follow the 'e' and its sign; otherwise the 'e' stays
// unread, and the caller sees text left over.
std::size_t scanExponent(std::string_view s, std::size_t pos, Decimal& d) {
    if (pos >= s.size() || (s[pos] != 'e' && s[pos] != 'E')) return pos;
    std::size_t p = pos + 1;
    bool negative = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) negative = s[p++] == '-';
    if (p >= s.size() || !isDigit(s[p])) return pos;
    long exponent = 0;
    d.text += negative ? "e-" : "e";
    for (; p < s.size() && isDigit(s[p]); ++p) {
        d.text += s[p];
        exponent = std::min(exponent * 10 + (s[p] - '0'), kExponentCap);
    }
    d.magnitude += negative ? -exponent : exponent;
    return p;
}

std::size_t scanUnsigned(std::string_view s, std::size_t pos, Decimal& d) {
    pos = scanDigits(s, pos, d, false);
    if (pos < s.size() && s[pos] == '.') {
        d.text += '.';
        // A separate Decimal keeps the fraction's power from replacing that of the integer part:
        // "12.05" stays at 1, while "0.05" takes -2 from the fraction.
        Decimal fraction;
        std::size_t end = scanDigits(s, pos + 1, fraction, true);
        d.text += fraction.text;
        d.hasDigits = d.hasDigits || fraction.hasDigits;
        if (!d.nonZero && fraction.nonZero) {
            d.nonZero = true;
            d.magnitude = fraction.magnitude;
        }
        pos = end;
    }
    if (!d.hasDigits) return pos;
    return scanExponent(s, pos, d);
}

template <class T>
T convert(const Decimal& d, bool negative) {
    T value{};
    auto [ptr, ec] = std::from_chars(d.text.data(), d.text.data() + d.text.size(), value);
    (void)ptr;
    // from_chars leaves value alone when the result is out of range and does not say which way.
    // For double, "1e400" has magnitude 400 and becomes infinity, while "1e-400" has -400 and
    // becomes 0.
    if (ec == std::errc::result_out_of_range) {
        value = d.magnitude >= 0 ? std::numeric_limits<T>::infinity() : T(0);
    }
    return negative ? -value : value;
}

bool isSign(char c) {
    return c == '+' || c == '-';
}

double roundHalfEven(double value) {
    double floor = std::floor(value);
    double diff = value - floor;
    if (diff > 0.5) return floor + 1;
    if (diff < 0.5) return floor;
    // An exact half: 2.5 has the even floor 2 and stays there, 3.5 goes to 4, and -2.5 has floor
    // -3 and goes to -2.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

}  // namespace

std::optional<float> Numbers::parseFloatRun(std::string_view run) {
    std::size_t pos = 0;
    bool leadingSign = !run.empty() && isSign(run[0]);
    bool negative = leadingSign && run[0] == '-';
    if (leadingSign) ++pos;
    Decimal d;
    pos = scanUnsigned(run, pos, d);
    if (!d.hasDigits) return std::nullopt;
    // A trailing sign counts only without a leading one: "5-" is -5, but "-5-" leaves its last
    // sign unread and fails.
    if (!leadingSign && pos < run.size() && isSign(run[pos])) negative = run[pos++] == '-';
    if (pos != run.size()) return std::nullopt;
    return convert<float>(d, negative);
}

std::optional<double> Numbers::parseDouble(std::string_view text) {
    std::string_view s = trimWhiteSpace(text);
    std::size_t pos = 0;
    bool negative = false;
    if (!s.empty() && isSign(s[0])) negative = s[pos++] == '-';
    Decimal d;
    pos = scanUnsigned(s, pos, d);
    if (!d.hasDigits || pos != s.size()) return std::nullopt;
    return convert<double>(d, negative);
}

std::int32_t Numbers::truncateToInt32(float value) {
    if (std::isnan(value)) return 0;
    // A cast out of range is undefined, so both ends are caught first. 2147483648 is exact as a
    // float, while the int maximum 2147483647 is not.
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> Numbers::roundToInt32(double value) {
    // The limits allow for rounding: -2147483648.5 goes to the even -2147483648, but 2147483647.5
    // would go to 2147483648, one too many. NaN fails the comparisons and is turned away by the
    // negation.
    if (!(value >= -2147483648.5 && value < 2147483647.5)) return std::nullopt;
    return static_cast<std::int32_t>(roundHalfEven(value));
}

std::optional<std::int64_t> Numbers::roundToInt64(double value) {
    // Doubles this large are whole numbers already, so rounding cannot leave the range.
    if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0)) return std::nullopt;
    return static_cast<std::int64_t>(roundHalfEven(value));
}

std::string Numbers::formatGeneral(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    (void)ec;
    std::string text(buffer, end);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

bool Numbers::isWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The result is a view into the caller's characters and must not outlive them.
std::string_view Numbers::trimWhiteSpace(std::string_view text) {
    while (!text.empty() && isWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace Utils
