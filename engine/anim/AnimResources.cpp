/*
 * Finds and parses the JSON files that hold animation data. loadJson() checks the path, asks the
 * installed locator or else looks under the root, then parses; each failure is logged and comes
 * back as nullopt. The root override and the locator are shared by the whole process.
 */
#include "engine/anim/AnimResources.h"

#include <fstream>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Set only by setRoot(); otherwise the shared assets folder's resources, read at each use.
std::optional<std::filesystem::path>& rootOverride() {
    static std::optional<std::filesystem::path> root;
    return root;
}

std::filesystem::path rootRef() {
    return rootOverride().value_or(AssetPaths::resources());
}

AnimResources::Locator& locatorRef() {
    static AnimResources::Locator locator;
    return locator;
}

std::optional<std::filesystem::path> defaultLocate(std::string_view path) {
    // The suffix is appended to the string, so a dot in the name survives: "a/b.v2" becomes
    // "b.v2.json".
    std::filesystem::path p = rootRef() / (std::string(path) + ".json");
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
    return std::nullopt;
}

}  // namespace

std::filesystem::path AnimResources::root() {
    return rootRef();
}

void AnimResources::setRoot(std::filesystem::path root) {
    // An empty path still counts as an override; it does not bring the shared assets folder back.
    rootOverride() = std::move(root);
}

void AnimResources::setLocator(Locator locator) {
    locatorRef() = std::move(locator);
}

bool AnimResources::isSafePath(std::string_view path) {
    return AssetPaths::isSafe(path);
}

std::optional<nlohmann::json> AnimResources::loadJson(std::string_view path) {
    if (!isSafePath(path)) {
        Log::error("Animation :: load : refused path " + std::string(path));
        return std::nullopt;
    }
    // An installed locator replaces the lookup altogether, root included; setting an empty one
    // restores the default.
    auto file = locatorRef() ? locatorRef()(path) : defaultLocate(path);
    if (!file) {
        Log::error("Animation :: load : no file for " + std::string(path));
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    // With exceptions off, bad input yields a discarded value. A file that cannot be opened reads
    // as empty and ends there too.
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        Log::error("Animation :: load : " + file->string() + " is not valid JSON");
        return std::nullopt;
    }
    return j;
}

}  // namespace engine
