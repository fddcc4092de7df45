#pragma once
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Finds clips by resource path: <root>/<path>.wav (samples and length from the file), else
// <root>/<path>.json ({"length": seconds, "name": optional}). The root is assets/resources
// unless set; the scene module can route lookups through its own resources with setLocator.
// Each path loads once; a missing or bad clip gives null and a log line; unsafe paths
// (absolute, "..", ".", empty parts, backslashes) are refused.
class AudioClipLibrary {
public:
    using Locator = std::function<std::optional<std::filesystem::path>(
        std::string_view path, std::initializer_list<const char*> extensions)>;

    static std::filesystem::path root();
    static void setRoot(std::filesystem::path root);
    static void setLocator(Locator locator);
    static AudioClipRef load(std::string_view path);
    static void clearCache();
    static bool isSafePath(std::string_view path);
};

}  // namespace engine
