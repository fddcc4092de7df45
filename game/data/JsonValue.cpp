/*
 * Turns pointers into stored values, compares two values deeply and names their kinds. The pointer
 * constructors store a null pointer as the Null kind, so the comparison here and JsonWriter can
 * dereference a container without checking it. Equality matches the kinds first, then visits one
 * side's storage with DeepEqual, which reads the same alternative from the other side.
 */
#include "game/data/JsonValue.h"

#include <bit>

#include "game/data/VxMap.h"

namespace Utils {
namespace {

template <class T>
JsonValue::Storage orNull(std::shared_ptr<T> p) {
    // Returning the null pointer itself would select the container alternative, and kind() would
    // then report Table or List for a value with nothing behind it.
    if (!p) return std::monostate{};
    return p;
}

// The identity test also settles two nulls as equal, so the next line rejects exactly one null.
// Nested values come back through JsonValue's operator==.
bool sameMap(const VxMap* a, const VxMap* b) {
    if (a == b) return true;
    if (!a || !b) return false;
    return a->GetDictionary() == b->GetDictionary();
}

// Entries may be null and are compared by content through sameMap; the vector's own == would
// compare only the shared pointers' addresses.
bool sameMapList(const VxMapList& a, const VxMapList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!sameMap(a[i].get(), b[i].get())) return false;
    }
    return true;
}

// Needs `other` to hold the same alternative as the visited value, as std::get throws otherwise.
struct DeepEqual {
    const JsonValue::Storage& other;

    bool operator()(std::monostate) const { return true; }
    bool operator()(bool v) const { return v == std::get<bool>(other); }
    bool operator()(std::int32_t v) const { return v == std::get<std::int32_t>(other); }
    bool operator()(float v) const {
        // By bits, 0.0f and -0.0f differ, while a NaN equals a NaN with the same bits.
        return std::bit_cast<std::uint32_t>(v) ==
               std::bit_cast<std::uint32_t>(std::get<float>(other));
    }
    bool operator()(const std::string& v) const { return v == std::get<std::string>(other); }
    bool operator()(const std::shared_ptr<JsonTable>& v) const {
        const auto& w = std::get<std::shared_ptr<JsonTable>>(other);
        return v == w || *v == *w;
    }
    bool operator()(const std::shared_ptr<JsonList>& v) const {
        const auto& w = std::get<std::shared_ptr<JsonList>>(other);
        return v == w || *v == *w;
    }
    bool operator()(const std::shared_ptr<VxMap>& v) const {
        return sameMap(v.get(), std::get<std::shared_ptr<VxMap>>(other).get());
    }
    bool operator()(const std::shared_ptr<VxMapList>& v) const {
        const auto& w = std::get<std::shared_ptr<VxMapList>>(other);
        return v == w || sameMapList(*v, *w);
    }
};

}  // namespace

JsonValue::JsonValue(const char* value) {
    if (value) m_value = std::string(value);
}

JsonValue::JsonValue(std::shared_ptr<JsonTable> value) : m_value(orNull(std::move(value))) {}
JsonValue::JsonValue(std::shared_ptr<JsonList> value) : m_value(orNull(std::move(value))) {}
JsonValue::JsonValue(std::shared_ptr<VxMap> value) : m_value(orNull(std::move(value))) {}
JsonValue::JsonValue(std::shared_ptr<VxMapList> value) : m_value(orNull(std::move(value))) {}

bool operator==(const JsonValue& a, const JsonValue& b) {
    // Must come before the visit, because DeepEqual relies on matching kinds. An int 1 and a float
    // 1.0 therefore differ.
    if (a.kind() != b.kind()) return false;
    return std::visit(DeepEqual{b.storage()}, a.storage());
}

const char* toString(JsonValue::Kind kind) {
    switch (kind) {
        case JsonValue::Kind::Null:
            return "null";
        case JsonValue::Kind::Bool:
            return "bool";
        case JsonValue::Kind::Int:
            return "int";
        case JsonValue::Kind::Float:
            return "float";
        case JsonValue::Kind::String:
            return "string";
        case JsonValue::Kind::Table:
            return "table";
        case JsonValue::Kind::List:
            return "list";
        case JsonValue::Kind::Map:
            return "map";
        case JsonValue::Kind::MapList:
            return "map list";
    }
    // Reached only by a number cast to Kind that matches no enumerator.
    return "unknown";
}

}  // namespace Utils
