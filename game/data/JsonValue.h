#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

class VxMap;

namespace Utils {

class JsonValue;

// Containers are held by shared pointer: copying a value shares them, the way the game's maps
// and lists are passed around by reference.
using JsonTable = std::unordered_map<std::string, JsonValue>;
using JsonList = std::vector<JsonValue>;
using VxMapList = std::vector<std::shared_ptr<VxMap>>;

// One value of the parser's tree or of a VxMap: null, bool, 32-bit int, float, UTF-8 string,
// table, list, map, or list of maps. A null container pointer is stored as null.
class JsonValue {
public:
    enum class Kind { Null, Bool, Int, Float, String, Table, List, Map, MapList };

    using Storage = std::variant<std::monostate, bool, std::int32_t, float, std::string,
                                 std::shared_ptr<JsonTable>, std::shared_ptr<JsonList>,
                                 std::shared_ptr<VxMap>, std::shared_ptr<VxMapList>>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : m_value(value) {}
    JsonValue(std::int32_t value) : m_value(value) {}
    JsonValue(float value) : m_value(value) {}
    JsonValue(std::string value) : m_value(std::move(value)) {}
    JsonValue(const char* value);
    JsonValue(std::shared_ptr<JsonTable> value);
    JsonValue(std::shared_ptr<JsonList> value);
    JsonValue(std::shared_ptr<VxMap> value);
    JsonValue(std::shared_ptr<VxMapList> value);
    // Doubles and stray pointers would otherwise slip in as floats or booleans.
    JsonValue(double) = delete;
    template <class T>
    JsonValue(const T*) = delete;

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isList() const { return kind() == Kind::List || kind() == Kind::MapList; }

    // T is one of the stored types (bool, std::int32_t, float, std::string, a container pointer).
    template <class T>
    bool is() const {
        return std::holds_alternative<T>(m_value);
    }
    template <class T>
    const T* getIf() const {
        return std::get_if<T>(&m_value);
    }

    // The container when the value holds that kind, else nullptr.
    std::shared_ptr<JsonTable> table() const { return pointer<JsonTable>(); }
    std::shared_ptr<JsonList> list() const { return pointer<JsonList>(); }
    std::shared_ptr<VxMap> map() const { return pointer<VxMap>(); }
    std::shared_ptr<VxMapList> mapList() const { return pointer<VxMapList>(); }

    const Storage& storage() const { return m_value; }

    // Deep comparison: same kind and same contents; floats compare by bit pattern.
    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    template <class T>
    std::shared_ptr<T> pointer() const {
        const auto* p = std::get_if<std::shared_ptr<T>>(&m_value);
        return p ? *p : nullptr;
    }

    Storage m_value;
};

const char* toString(JsonValue::Kind kind);

}  // namespace Utils
