#include "engine/anim/AnimResources.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::filesystem::path& rootRef() {
    static std::filesystem::path root = [] {
        if (const char* env = std::getenv("GAME_ASSETS")) {
            return std::filesystem::path(env) / "resources";
        }
        return std::filesystem::path(ENGINE_ANIM_ASSETS_DIR) / "resources";
    }();
    return root;
}

AnimResources::Locator& locatorRef() {
    static AnimResources::Locator locator;
    return locator;
}

std::optional<std::filesystem::path> defaultLocate(std::string_view path) {
    std::filesystem::path p = rootRef() / (std::string(path) + ".json");
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
    return std::nullopt;
}

}  // namespace

const std::filesystem::path& AnimResources::root() { return rootRef(); }

void AnimResources::setRoot(std::filesystem::path root) { rootRef() = std::move(root); }

void AnimResources::setLocator(Locator locator) { locatorRef() = std::move(locator); }

bool AnimResources::isSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos
                                                       ? std::string_view::npos
                                                       : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<nlohmann::json> AnimResources::loadJson(std::string_view path) {
    if (!isSafePath(path)) {
        Log::error("Animation :: load : refused path " + std::string(path));
        return std::nullopt;
    }
    auto file = locatorRef() ? locatorRef()(path) : defaultLocate(path);
    if (!file) {
        Log::error("Animation :: load : no file for " + std::string(path));
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        Log::error("Animation :: load : " + file->string() + " is not valid JSON");
        return std::nullopt;
    }
    return j;
}

}  // namespace engine
