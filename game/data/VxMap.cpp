/*
 * Wraps a parsed JSON object for typed reading. The table constructor converts nested tables to
 * maps recursively, and the getters then look keys up through find and either convert the value or
 * demand an exact kind. Missing and null values are sorted out before any conversion, so the
 * caller's default wins over the converter's 0 or false. Nested containers are held by shared
 * pointer, so changing one is seen through every map that holds it.
 */
#include "game/data/VxMap.h"

#include "engine/core/Log.h"
#include "game/data/JsonWriter.h"
#include "game/data/ValueConvert.h"

using Utils::JsonList;
using Utils::JsonTable;
using Utils::JsonValue;

namespace {

std::shared_ptr<VxMap> mapOf(const std::shared_ptr<JsonTable>& table) {
    return std::make_shared<VxMap>(table);
}

// Arrays led by an object are read as lists of maps; anything else keeps its elements.
JsonValue convertList(const JsonList& list) {
    // front() needs at least one element; the constructor drops empty arrays before calling this.
    if (list.front().kind() == JsonValue::Kind::Table) {
        auto maps = std::make_shared<Utils::VxMapList>();
        maps->reserve(list.size());
        for (const JsonValue& element : list) {
            auto table = element.table();
            // The null keeps positions intact: an array of an object followed by 5 becomes a map
            // and a null, still two entries.
            maps->push_back(table ? mapOf(table) : nullptr);
        }
        return maps;
    }
    auto values = std::make_shared<JsonList>();
    values->reserve(list.size());
    for (const JsonValue& element : list) {
        auto table = element.table();
        // An array directly inside this one is copied as it is, so tables within it stay parser
        // tables.
        values->push_back(table ? JsonValue(mapOf(table)) : element);
    }
    return values;
}

}  // namespace

VxMap::VxMap(const std::shared_ptr<JsonTable>& obj) {
    if (!obj) return;
    for (const auto& [key, value] : *obj) {
        if (auto list = value.list()) {
            // After this, a key with an empty array cannot be told from an absent one, and
            // ContainsProperty gives false for it.
            if (!list->empty()) m_properties.emplace(key, convertList(*list));
        } else if (auto table = value.table()) {
            m_properties.emplace(key, mapOf(table));
        } else {
            // A JSON null lands here and keeps its key.
            m_properties.emplace(key, value);
        }
    }
}

// Nothing is converted on this path, so parser tables among the entries stay tables.
VxMap::VxMap(const Dictionary& obj) : m_properties(obj) {}

std::string VxMap::ToString() const {
    std::string out;
    Utils::JsonWriter::writeObject(m_properties, out);
    return out;
}

bool VxMap::ContainsProperty(const std::string& key) const {
    return find(key) != nullptr;
}

JsonValue VxMap::GetProperty(const std::string& key) const {
    const JsonValue* value = find(key);
    return value ? *value : JsonValue();
}

JsonValue VxMap::GetIList(const std::string& key) const {
    JsonValue value = GetProperty(key);
    return value.isList() ? value : JsonValue();
}

int VxMap::GetIntValueForKey(const std::string& key, int err) const {
    const JsonValue* value = find(key);
    // Null has to be caught here, because toInt32 would turn it into 0 and err would be lost.
    if (!value || value->isNull()) return err;
    try {
        // A string such as "12" converts to 12, while "abc" throws and ends in err.
        return Utils::ValueConvert::toInt32(*value);
    } catch (const Utils::ConversionError& e) {
        engine::Log::info(std::string("Exception while converting to int: ") + e.what());
        return err;
    }
}

double VxMap::GetDoubleValueForKey(const std::string& key, double err) const {
    const JsonValue* value = find(key);
    if (!value || value->isNull()) return err;
    // No catch here, so text that is no number reaches the caller as an exception, unlike in
    // GetIntValueForKey.
    return Utils::ValueConvert::toDouble(*value);
}

std::int64_t VxMap::GetLongValueForKey(const std::string& key, int err) const {
    const JsonValue* value = find(key);
    if (!value || value->isNull()) return err;
    return Utils::ValueConvert::toInt64(*value);
}

bool VxMap::GetBoolValueForKey(const std::string& key, bool err) const {
    const JsonValue* value = find(key);
    if (!value || value->isNull()) return err;
    // Containers skip the text test, which would write them out as JSON for nothing, and go on to
    // toBoolean, which throws for them.
    if (!value->isList() && value->kind() != JsonValue::Kind::Table &&
        value->kind() != JsonValue::Kind::Map) {
        std::string text = Utils::ValueConvert::toText(*value);
        // "yes" and the string "1" must be accepted before toBoolean, which throws for both. A
        // stored true has the text "True", so it misses this test and is settled below.
        if (text == "true" || text == "1" || text == "yes") return true;
    }
    // What is left over can still throw: "FALSE" gives false, but "no" and the string "0" raise
    // ConversionError.
    return Utils::ValueConvert::toBoolean(*value);
}

float VxMap::GetFloatValueForKey(const std::string& key, int err) const {
    const JsonValue* value = find(key);
    if (!value || value->isNull()) return static_cast<float>(err);
    if (const float* number = value->getIf<float>()) return *number;
    wrongKind(key, *value);
}

std::string VxMap::GetStringValueForKey(const std::string& key, std::string err) const {
    const JsonValue* value = find(key);
    if (!value || value->isNull()) return err;
    const std::string* text = value->getIf<std::string>();
    if (!text) wrongKind(key, *value);
    // Only a string of length zero counts as empty; a single space is returned as it is.
    return text->empty() ? err : *text;
}

std::shared_ptr<VxMap> VxMap::operator[](const std::string& key) const {
    const JsonValue* value = find(key);
    // The result shares the nested map, so writing to it changes what this map holds.
    return value ? value->map() : nullptr;
}

void VxMap::SetProperty(const std::string& key, JsonValue val) {
    m_properties.insert_or_assign(key, std::move(val));
}

bool VxMap::DeleteValueForKey(const std::string& key) {
    return m_properties.erase(key) > 0;
}

// Keys come in the dictionary's own order, the same one GetAllValuesN uses, so equal positions
// belong together while the map is unchanged.
std::vector<std::string> VxMap::GetAllKeysN() const {
    std::vector<std::string> keys;
    keys.reserve(m_properties.size());
    for (const auto& entry : m_properties) keys.push_back(entry.first);
    return keys;
}

std::vector<JsonValue> VxMap::GetAllValuesN() const {
    std::vector<JsonValue> values;
    values.reserve(m_properties.size());
    for (const auto& entry : m_properties) values.push_back(entry.second);
    return values;
}

// The pointer leads into m_properties and must not be used after its entry is erased.
const JsonValue* VxMap::find(const std::string& key) const {
    auto it = m_properties.find(key);
    return it == m_properties.end() ? nullptr : &it->second;
}

void VxMap::wrongKind(const std::string& key, const JsonValue& value) {
    throw Utils::ConversionError("the value of '" + key + "' is of kind " +
                                 Utils::toString(value.kind()) + ", not the kind asked for");
}
