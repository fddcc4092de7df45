#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/JsonValue.h"

namespace Utils {

// The game's own lenient JSON reader. It reads one value from the start of the text and ignores
// the rest; commas may be missing, repeated or trailing, numbers may carry a trailing sign, and
// any failure inside an object or array makes the whole of it null. Objects come back as
// tables, arrays as lists, numbers as 32-bit ints (no "." in the text) or floats, strings as
// UTF-8. See docs/json.md for the full rules.
class JsonSerializer {
public:
    // Objects and arrays nested deeper than this fail like any other malformed text, so that
    // downloaded text cannot exhaust the stack.
    static constexpr int MaxDepth = 512;

    static JsonValue Decode(std::string_view json);
    // A null pointer stands for missing text and gives null.
    static JsonValue Decode(const char* json);

private:
    enum Token {
        TOKEN_NONE = 0,
        TOKEN_CURLY_OPEN = 1,
        TOKEN_CURLY_CLOSE = 2,
        TOKEN_SQUARED_OPEN = 3,
        TOKEN_SQUARED_CLOSE = 4,
        TOKEN_COLON = 5,
        TOKEN_COMMA = 6,
        TOKEN_STRING = 7,
        TOKEN_NUMBER = 8,
        TOKEN_TRUE = 9,
        TOKEN_FALSE = 10,
        TOKEN_NULL = 11,
    };

    static JsonValue ParseValue(std::string_view json, std::size_t& index, bool& success,
                                int depth);
    static JsonValue ParseObject(std::string_view json, std::size_t& index, bool& success,
                                 int depth);
    static JsonValue ParseArray(std::string_view json, std::size_t& index, bool& success,
                                int depth);
    // nullopt when the text ends inside the string; "" with success false for a bad \u escape.
    static std::optional<std::string> ParseString(std::string_view json, std::size_t& index,
                                                  bool& success);
    static JsonValue ParseNumber(std::string_view json, std::size_t& index, bool& success);
    static Token NextToken(std::string_view json, std::size_t& index);
    static Token LookAhead(std::string_view json, std::size_t index);
    static void EatWhitespace(std::string_view json, std::size_t& index);
    static std::size_t GetLastIndexOfNumber(std::string_view json, std::size_t index);
};

}  // namespace Utils
