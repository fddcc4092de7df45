/*
 * Converts entries of a mission map to text, numbers, flags, objects and arrays. Values of the
 * wrong kind end in stop(), which throws a MissionFileError carrying the key and the reason.
 * Callers that descend into an element wrap the work in inside(), so the key grows into a path on
 * its way out.
 */
#include "game/data/MissionFields.h"

#include "game/data/ConversionError.h"
#include "game/data/ValueConvert.h"

using Utils::JsonValue;

namespace MissionFields {
namespace {

// Being noreturn lets the readers end on a stop() call with no return value after it.
[[noreturn]] void stop(const std::string& key, const std::string& reason) {
    throw MissionFileError(key, reason);
}

std::string kindOf(const JsonValue& value) {
    return Utils::toString(value.kind());
}

}  // namespace

std::string indexed(const std::string& key, std::size_t index) {
    return key + "[" + std::to_string(index) + "]";
}

std::string text(const VxMap& map, const std::string& key) {
    JsonValue value = map.GetProperty(key);
    if (value.isNull()) stop(key, "a text entry holds null");
    return Utils::ValueConvert::toText(value);
}

float number(const VxMap& map, const std::string& key, float fallback) {
    JsonValue value = map.GetProperty(key);
    if (value.isNull()) return fallback;
    // inside() catches only MissionFileError, so a ConversionError let through here would reach
    // the caller with no key.
    try {
        return static_cast<float>(Utils::ValueConvert::toDouble(value));
    } catch (const Utils::ConversionError& e) {
        stop(key, std::string("not a number: ") + e.what());
    }
}

bool playerPos(const VxMap& map, engine::Vec3& out) {
    if (!map.ContainsProperty("playerPosX") || !map.ContainsProperty("playerPosY") ||
        !map.ContainsProperty("playerPosZ")) {
        return false;
    }
    // Assigned once, after all three reads, so a coordinate that throws leaves out as it was. A
    // null coordinate counts as present and becomes 0.
    out = engine::Vec3(number(map, "playerPosX", 0), number(map, "playerPosY", 0),
                       number(map, "playerPosZ", 0));
    return true;
}

bool flag(const VxMap& map, const std::string& key, bool fallback) {
    try {
        return map.GetBoolValueForKey(key, fallback);
    } catch (const Utils::ConversionError& e) {
        stop(key, std::string("not a true/false value: ") + e.what());
    }
}

std::shared_ptr<VxMap> object(const VxMap& map, const std::string& key) {
    JsonValue value = map.GetProperty(key);
    if (auto nested = value.map()) return nested;
    stop(key, "expected an object, found " + kindOf(value));
}

std::vector<JsonValue> array(const VxMap& map, const std::string& key) {
    JsonValue value = map.GetProperty(key);
    // An array of objects may be held as a list of maps; wrapping each one gives callers the same
    // JsonValue elements as a plain list.
    if (auto maps = value.mapList()) {
        std::vector<JsonValue> elements;
        elements.reserve(maps->size());
        for (const auto& element : *maps) elements.emplace_back(element);
        return elements;
    }
    if (auto list = value.list()) return *list;
    stop(key, "expected an array, found " + kindOf(value));
}

std::shared_ptr<VxMap> recordElement(const JsonValue& element, const std::string& where) {
    if (element.isNull()) return nullptr;
    if (auto map = element.map()) return map;
    stop(where, "expected an object or null, found " + kindOf(element));
}

std::shared_ptr<VxMap> objectElement(const JsonValue& element, const std::string& where) {
    if (auto map = element.map()) return map;
    stop(where, "expected an object, found " + kindOf(element));
}

// Elements without "count" add nothing, so the result can be shorter than the array: counts of 2,
// none and 5 give {2, 5}, and positions no longer match.
std::vector<int> counts(const std::vector<JsonValue>& elements, const std::string& key) {
    std::vector<int> out;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        auto element = objectElement(elements[i], indexed(key, i));
        if (element->ContainsProperty("count"))
            out.push_back(element->GetIntValueForKey("count", 0));
    }
    return out;
}

}  // namespace MissionFields
