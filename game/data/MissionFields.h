#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/JsonValue.h"
#include "game/data/MissionFileError.h"
#include "game/data/VxMap.h"

// How the mission records read their keys. Each reader is called only for a key that is
// present; what the file must not hold stops the read with a MissionFileError naming the key.
namespace MissionFields {

// The value's text form (maps and lists as JSON text); null stops the read.
std::string text(const VxMap& map, const std::string& key);
// Numbers, booleans and numeric strings; null gives fallback; anything else stops the read.
float number(const VxMap& map, const std::string& key, float fallback);
// "playerPosX/Y/Z": read only when all three are present; false leaves out untouched.
bool playerPos(const VxMap& map, engine::Vec3& out);
// "true", "1", "yes" or a boolean form; another string stops the read.
bool flag(const VxMap& map, const std::string& key, bool fallback);
// The nested object; anything else (null included) stops the read.
std::shared_ptr<VxMap> object(const VxMap& map, const std::string& key);
// The elements of an array (maps, nulls and plain values); anything else stops the read.
std::vector<Utils::JsonValue> array(const VxMap& map, const std::string& key);
// An element of a record array: its map, or nullptr for null; anything else stops the read.
std::shared_ptr<VxMap> recordElement(const Utils::JsonValue& element, const std::string& where);
// An element that has to be an object.
std::shared_ptr<VxMap> objectElement(const Utils::JsonValue& element, const std::string& where);
// The "count" of every element that has one, in order ("waveGenerationCount", "enemiesInWave").
std::vector<int> counts(const std::vector<Utils::JsonValue>& elements, const std::string& key);

std::string indexed(const std::string& key, std::size_t index);

// Runs read(); an error inside it is re-raised as seen from `where`.
template <class F>
auto inside(const std::string& where, F&& read) -> decltype(read()) {
    try {
        return read();
    } catch (const MissionFileError& e) {
        throw e.within(where);
    }
}

}  // namespace MissionFields
