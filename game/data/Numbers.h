#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Utils {

// Number reading and writing shared by the parser and the map's conversions. Nothing here
// depends on the C locale: the decimal point is always ".".
class Numbers {
public:
    // A run of number characters read leniently: one sign in front or behind, digits with an
    // optional point, an optional exponent. Correctly rounded; a value too large for a float
    // gives infinity, one too small gives zero. nullopt when the run is no number.
    static std::optional<float> parseFloatRun(std::string_view run);

    // A plain decimal number ("12", "-3.5e2") with optional surrounding white space.
    static std::optional<double> parseDouble(std::string_view text);

    // Truncation toward zero that saturates at the int range instead of overflowing; NaN gives 0.
    static std::int32_t truncateToInt32(float value);

    // Nearest integer with halves to the even neighbour; nullopt for NaN or out of range.
    static std::optional<std::int32_t> roundToInt32(double value);
    static std::optional<std::int64_t> roundToInt64(double value);

    // General form with up to seven significant digits: "1", "2.5", "1E+07", "NaN", "Infinity".
    static std::string formatGeneral(float value);

    // Space, tab, line feed, vertical tab, form feed, carriage return.
    static bool isWhiteSpace(char c);
    static std::string_view trimWhiteSpace(std::string_view text);
};

}  // namespace Utils
