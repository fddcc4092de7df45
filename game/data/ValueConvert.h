#pragma once
#include <cstdint>
#include <string>

#include "game/data/JsonValue.h"

namespace Utils {

// Conversions of one value for the map's getters. Null converts to 0, false or "";
// every failure throws ConversionError with a message saying why.
class ValueConvert {
public:
    // Ints as they are, floats to the nearest integer with halves to even, booleans 1 or 0,
    // strings holding a decimal integer (surrounding white space allowed).
    static std::int32_t toInt32(const JsonValue& value);
    static std::int64_t toInt64(const JsonValue& value);
    // Ints and floats widened, booleans 1 or 0, strings holding a decimal number.
    static double toDouble(const JsonValue& value);
    // Booleans as they are, numbers true when non-zero, strings "true" or "false" in any case.
    static bool toBoolean(const JsonValue& value);
    // "True"/"False", ints in decimal, floats in general form with up to seven significant
    // digits, strings as they are, null as "", maps and lists as JSON text.
    static std::string toText(const JsonValue& value);
};

}  // namespace Utils
