/*
 * Writes a JsonValue tree as compact JSON by appending to one string that is passed down the
 * recursion. The central write() switches on the kind and hands containers to writeObject,
 * writeList or writeMap, which call back into it for their contents. Nothing clears the output on
 * the way, so callers can append to text they already have.
 */
#include "game/data/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "game/data/VxMap.h"

namespace Utils {
namespace {

// The element writer is passed in so that lists of values and lists of maps share the comma
// handling. An empty list gives "[]".
template <class List, class Write>
void writeList(const List& list, std::string& out, Write write) {
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        write(list[i]);
    }
    out += ']';
}

// A Map value holds a non-null pointer, but an entry of a map list can be null and is written as
// null to keep its position.
void writeMap(const VxMap* map, std::string& out) {
    if (!map) {
        out += "null";
        return;
    }
    JsonWriter::writeObject(map->GetDictionary(), out);
}

}  // namespace

void JsonWriter::writeObject(const JsonTable& table, std::string& out) {
    // Pointers to the entries are sorted instead of copies, so the table must stay unchanged until
    // the loop ends. Its own iteration order is unspecified and could differ between equal tables.
    std::vector<const JsonTable::value_type*> entries;
    entries.reserve(table.size());
    for (const auto& entry : table) entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(),
              [](const auto* a, const auto* b) { return a->first < b->first; });
    out += '{';
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i) out += ',';
        JsonWriter::writeString(entries[i]->first, out);
        out += ':';
        JsonWriter::write(entries[i]->second, out);
    }
    out += '}';
}

std::string JsonWriter::write(const JsonValue& value) {
    std::string out;
    write(value, out);
    return out;
}

void JsonWriter::write(const JsonValue& value, std::string& out) {
    switch (value.kind()) {
        case JsonValue::Kind::Null:
            out += "null";
            break;
        case JsonValue::Kind::Bool:
            out += *value.getIf<bool>() ? "true" : "false";
            break;
        case JsonValue::Kind::Int:
            out += std::to_string(*value.getIf<std::int32_t>());
            break;
        case JsonValue::Kind::Float:
            writeFloat(*value.getIf<float>(), out);
            break;
        case JsonValue::Kind::String:
            writeString(*value.getIf<std::string>(), out);
            break;
        case JsonValue::Kind::Table:
            JsonWriter::writeObject(*value.table(), out);
            break;
        case JsonValue::Kind::List:
            // The lambda selects the two-argument write(), which appends to the same string and
            // recurses for nested lists.
            writeList(*value.list(), out, [&](const JsonValue& v) { write(v, out); });
            break;
        case JsonValue::Kind::Map:
            writeMap(value.map().get(), out);
            break;
        case JsonValue::Kind::MapList:
            writeList(*value.mapList(), out, [&](const auto& m) { writeMap(m.get(), out); });
            break;
    }
}

void JsonWriter::writeString(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        // Plain char may be signed, which would make UTF-8 bytes from 0x80 up negative and let
        // them pass the control-character test below.
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Control characters without a short escape become four hex digits: 0x1F gives 00,
                // then 1 from the high half and f from the low half. Other bytes, including those
                // of multi-byte UTF-8, are copied as they are.
                if (byte < 0x20) {
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void JsonWriter::writeFloat(float value, std::string& out) {
    // Infinities and NaN must be handled before to_chars, which would write them as words that are
    // not JSON numbers.
    if (std::isinf(value)) {
        out += value > 0 ? "1.0e999" : "-1.0e999";
        return;
    }
    if (std::isnan(value)) {  // the parser never makes one
        out += "null";
        return;
    }
    char buffer[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same float,
    // which fits easily in 32 characters. It adds no terminator, so the length comes from `end`.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    std::size_t exponent = text.find('e');
    // A point has to be present or the parser would return an int: 0.5 already has one, 3 becomes
    // 3.0, and 1e+20 becomes 1.0e+20 with the point placed before the exponent.
    if (text.find('.') != std::string_view::npos) {
        out += text;
    } else if (exponent == std::string_view::npos) {
        out += text;
        out += ".0";
    } else {
        out += text.substr(0, exponent);
        out += ".0";
        out += text.substr(exponent);
    }
}

}  // namespace Utils
