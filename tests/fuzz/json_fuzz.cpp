// libFuzzer target over the game's JSON parser and the document map. Besides not crashing, every
// tree must survive a write and a second parse unchanged, and every getter must either answer
// or throw Utils::ConversionError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/data/JsonSerializer.h"
#include "game/data/JsonWriter.h"
#include "game/data/ValueConvert.h"
#include "game/data/VxMap.h"

namespace {

// Only Utils::ConversionError is swallowed here. Any other exception escapes the target and ends
// the run as a crash.
template <class Getter>
void tryGetter(Getter getter) {
    try {
        getter();
    } catch (const Utils::ConversionError&) {
    }
}

// Walks the tree depth first, calling the getters on each key whatever type its value has. Levels
// 0 to 8 are read and deeper ones skipped, which bounds the recursion on heavily nested input.
void readEveryKey(const VxMap& map, int depth) {
    if (depth > 8) return;
    for (const std::string& key : map.GetAllKeysN()) {
        (void)map.GetIntValueForKey(key, -1);
        tryGetter([&] { return map.GetDoubleValueForKey(key, -1); });
        tryGetter([&] { return map.GetLongValueForKey(key, -1); });
        tryGetter([&] { return map.GetBoolValueForKey(key, false); });
        tryGetter([&] { return map.GetFloatValueForKey(key, -1); });
        tryGetter([&] { return map.GetStringValueForKey(key, "d"); });
        tryGetter([&] { return map.GetProperty<std::int32_t>(key); });
        (void)Utils::ValueConvert::toText(map.GetProperty(key));
        (void)map.GetIList(key);
        if (auto nested = map[key]) readEveryKey(*nested, depth + 1);
        if (auto maps = map.GetList<VxMap>(key)) {
            for (const auto& element : *maps) {
                // A list may hold null entries, which are skipped before the recursion.
                if (element) readEveryKey(*element, depth + 1);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The fuzzer's bytes have no terminating zero, so the view carries the length.
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Utils::JsonValue tree = Utils::JsonSerializer::Decode(text);

    // Trees are compared rather than texts, because the input's spacing may differ from what the
    // writer puts out.
    std::string written = Utils::JsonWriter::write(tree);
    if (!(Utils::JsonSerializer::Decode(written) == tree)) std::abort();

    if (auto table = tree.table()) {
        VxMap map(table);
        readEveryKey(map, 0);
        // Only a tree whose root is a table becomes a map. Its copy must print the same text.
        VxMap copy(map);
        if (copy.ToString() != map.ToString()) std::abort();
    }
    return 0;
}
