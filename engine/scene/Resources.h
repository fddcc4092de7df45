#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/FieldIO.h"

namespace engine {

// An object template (a saved object tree) loaded from the resources by path.
struct Template {
    std::string path;
    std::string name;  // the root object's name
    std::shared_ptr<const Json> data;
};
using TemplateRef = std::shared_ptr<const Template>;

// Game data by path under the resource root: templates ("EnemyModels/1/2") and texts
// ("MissionsMeta/Missions"). Paths are relative, with no ".." and no backslashes; anything else
// is refused. A missing resource gives null and a log line.
class Resources {
public:
    // Data files (scenes, templates) nested deeper than this are refused whole, so a hostile
    // file cannot exhaust the stack of whatever walks it later.
    static constexpr int kMaxDataDepth = 512;
    // The parsed document; a discarded value for text that is not JSON or nests too deep.
    static Json parseData(std::string_view text);

    static const std::filesystem::path& assetsRoot();
    static void setAssetsRoot(std::filesystem::path root);
    static std::filesystem::path resourcesRoot() { return assetsRoot() / "resources"; }
    static std::filesystem::path scenesRoot() { return assetsRoot() / "scenes"; }

    static TemplateRef loadTemplate(std::string_view path);
    static std::optional<std::string> loadText(std::string_view path);
    // The file a resource path names with one of the given extensions, if it exists.
    static std::optional<std::filesystem::path> locate(std::string_view path,
                                                       std::initializer_list<const char*> exts);
    static bool isSafePath(std::string_view path);
    static void clearCache();
    // Accepted and ignored: nothing is held that is not referenced.
    static void unloadUnusedAssets() {}
};

// A template field in a data file: {"template": "EnemyModels/1/2"} or null.
template <>
struct FieldIO<TemplateRef> {
    static void read(const Json& j, TemplateRef& out, LoadContext& ctx);
};

}  // namespace engine
