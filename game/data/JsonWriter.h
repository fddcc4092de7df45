#pragma once
#include <string>

#include "game/data/JsonValue.h"

namespace Utils {

// Compact JSON text of a value, with object keys in byte order so that equal trees give equal
// text. Floats always carry a point ("1.0", "2.5e+20") so that the game's parser reads them back
// as floats; infinities are written as 1.0e999 and -1.0e999, which it reads back as such.
class JsonWriter {
public:
    static std::string write(const JsonValue& value);
    static void write(const JsonValue& value, std::string& out);
    static void writeObject(const JsonTable& table, std::string& out);
    static void writeString(std::string_view text, std::string& out);
    static void writeFloat(float value, std::string& out);
};

}  // namespace Utils
