#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/ConversionError.h"
#include "game/data/JsonValue.h"

// A JSON object of the mission file: string keys to values, where nested objects are VxMaps
// and arrays are lists, with typed getters that take a default for a missing key. Copies are
// shallow: the copy and the original share nested maps and lists.
class VxMap {
public:
    using Dictionary = Utils::JsonTable;

    VxMap() = default;
    // From a parser table, converting as it goes: a nested table becomes a map; an array whose
    // first element is a table becomes a list of maps (other elements null); any other array
    // keeps its elements, with tables among them turned into maps; an empty array drops its
    // key. A null table gives an empty map.
    explicit VxMap(const std::shared_ptr<Utils::JsonTable>& obj);
    // Shallow copy of the entries.
    explicit VxMap(const Dictionary& obj);
    VxMap(const VxMap& baseEntity) = default;
    VxMap& operator=(const VxMap&) = default;
    virtual ~VxMap() = default;

    // The map as compact JSON text with sorted keys.
    virtual std::string ToString() const;

    // True also when the key holds null.
    bool ContainsProperty(const std::string& key) const;
    // The value, or null when the key is absent.
    Utils::JsonValue GetProperty(const std::string& key) const;

    // T is a stored type: bool, std::int32_t, float, std::string or a container pointer such
    // as std::shared_ptr<VxMap>. Absent or null gives T{}; a value of another kind throws
    // (an int is not a float).
    template <class T>
    T GetProperty(const std::string& key) const;
    template <class T>
    T GetValueForKey(const std::string& key) const {
        return GetProperty<T>(key);
    }

    // The value when it is a list of either kind, else null.
    Utils::JsonValue GetIList(const std::string& key) const;
    // GetList<VxMap> gives the list of maps, GetList<Utils::JsonValue> the list of values;
    // nullptr when the key holds something else.
    template <class T>
    auto GetList(const std::string& key) const;

    // Absent or null give err. Conversion failures log and give err.
    int GetIntValueForKey(const std::string& key, int err) const;
    // Absent or null give err; conversion failures throw Utils::ConversionError.
    double GetDoubleValueForKey(const std::string& key, double err) const;
    std::int64_t GetLongValueForKey(const std::string& key, int err) const;
    // True when the value's text form is "true", "1" or "yes", else the value as a boolean.
    bool GetBoolValueForKey(const std::string& key, bool err) const;
    // Only a float is accepted; an int throws.
    float GetFloatValueForKey(const std::string& key, int err) const;
    // Absent, null or empty give err; a value that is no string throws.
    std::string GetStringValueForKey(const std::string& key, std::string err) const;

    // The value when it is a map, else nullptr.
    std::shared_ptr<VxMap> operator[](const std::string& key) const;
    // Replaces the value of an existing key, else adds it (also the indexer's set).
    void SetProperty(const std::string& key, Utils::JsonValue val);
    // False when the key was absent.
    bool DeleteValueForKey(const std::string& key);

    int count() const { return static_cast<int>(m_properties.size()); }
    // A live view of the keys, for range-for.
    class KeyView;
    KeyView Properties() const;
    std::vector<std::string> GetAllKeysN() const;
    std::vector<Utils::JsonValue> GetAllValuesN() const;
    Dictionary& GetDictionary() { return m_properties; }
    const Dictionary& GetDictionary() const { return m_properties; }

private:
    const Utils::JsonValue* find(const std::string& key) const;
    [[noreturn]] static void wrongKind(const std::string& key, const Utils::JsonValue& value);

    Dictionary m_properties;
};

class VxMap::KeyView {
public:
    class iterator {
    public:
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        explicit iterator(Dictionary::const_iterator it) : m_it(it) {}
        const std::string& operator*() const { return m_it->first; }
        iterator& operator++() {
            ++m_it;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++m_it;
            return before;
        }
        bool operator==(const iterator&) const = default;

    private:
        Dictionary::const_iterator m_it;
    };

    explicit KeyView(const Dictionary& keys) : m_keys(&keys) {}
    iterator begin() const { return iterator(m_keys->begin()); }
    iterator end() const { return iterator(m_keys->end()); }
    std::size_t size() const { return m_keys->size(); }

private:
    const Dictionary* m_keys;
};

inline VxMap::KeyView VxMap::Properties() const {
    return KeyView(m_properties);
}

template <class T>
T VxMap::GetProperty(const std::string& key) const {
    const Utils::JsonValue* value = find(key);
    if (!value || value->isNull()) return T{};
    if (const T* typed = value->getIf<T>()) return *typed;
    wrongKind(key, *value);
}

template <class T>
auto VxMap::GetList(const std::string& key) const {
    static_assert(std::is_same_v<T, VxMap> || std::is_same_v<T, Utils::JsonValue>,
                  "GetList<T>: T is VxMap or Utils::JsonValue");
    if constexpr (std::is_same_v<T, VxMap>) {
        return GetProperty(key).mapList();
    } else {
        return GetProperty(key).list();
    }
}
