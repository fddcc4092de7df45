/*
 * Finds, reads and parses data files under the resource root. Lookups go through locate(), which
 * refuses unsafe paths before touching the disk, and JSON goes through parseData(), which bounds
 * its depth. Templates that load are shared through one cache for the whole process, keyed by the
 * path as given; texts are read afresh on each call.
 */
#include "engine/scene/Resources.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/AssetPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::unordered_map<std::string, TemplateRef>& cache() {
    static std::unordered_map<std::string, TemplateRef> c;
    return c;
}

std::optional<std::string> readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

const std::filesystem::path& Resources::assetsRoot() {
    return AssetPaths::root();
}

void Resources::setAssetsRoot(std::filesystem::path root) {
    AssetPaths::setRoot(std::move(root));
    // Cached templates are keyed by relative path, so without this the old root's data would
    // answer for the new one.
    clearCache();
}

void Resources::clearCache() {
    // Templates still referenced elsewhere live on through their shared pointers; only the cache
    // lets go.
    cache().clear();
}

bool Resources::isSafePath(std::string_view path) {
    return AssetPaths::isSafe(path);
}

Json Resources::parseData(std::string_view text) {
    bool tooDeep = false;
    // Once the limit is passed the callback rejects everything that follows. The flag is kept
    // because the filtered result could otherwise pass for a complete document.
    Json::parser_callback_t keep = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDataDepth) tooDeep = true;
        return !tooDeep;
    };
    // The last argument turns exceptions off, so malformed text yields a discarded value, which
    // fails the callers' is_object() test.
    Json doc = Json::parse(text, keep, false);
    return tooDeep ? Json(Json::value_t::discarded) : doc;
}

std::optional<std::filesystem::path> Resources::locate(std::string_view path,
                                                       std::initializer_list<const char*> exts) {
    if (!isSafePath(path)) {
        Log::error("Resources :: load : refused path " + std::string(path));
        return std::nullopt;
    }
    // The order of exts decides: loadText() takes "a.txt" before "a.json", and the bare name last.
    for (const char* ext : exts) {
        std::filesystem::path p = resourcesRoot() / (std::string(path) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

// Failures are not cached, so asking again reads the disk and logs again.
TemplateRef Resources::loadTemplate(std::string_view path) {
    std::string key(path);
    if (auto it = cache().find(key); it != cache().end()) return it->second;
    auto file = locate(path, {".json"});
    if (!file) {
        // A refused path was already logged by locate().
        if (isSafePath(path)) Log::error("Resources :: loadTemplate : no template at " + key);
        return nullptr;
    }
    auto text = readFile(*file);
    // An unreadable file becomes a null value and is turned away by the same test as bad JSON.
    Json doc = text ? parseData(*text) : Json();
    if (!doc.is_object()) {
        Log::error("Resources :: loadTemplate : " + key +
                   " is not a JSON object (or nests deeper " + "than " +
                   std::to_string(kMaxDataDepth) + ")");
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    t->path = key;
    auto name = doc.find("name");
    t->name = name != doc.end() && name->is_string() ? name->get<std::string>() : "GameObject";
    // Moves doc away, so the name has to be read before this.
    t->data = std::make_shared<const Json>(std::move(doc));
    cache()[key] = t;
    return t;
}

std::optional<std::string> Resources::loadText(std::string_view path) {
    auto file = locate(path, {".txt", ".json", ".xml", ""});
    if (!file) {
        if (isSafePath(path)) Log::error("Resources :: loadText : no text at " + std::string(path));
        return std::nullopt;
    }
    return readFile(*file);
}

// Null clears the field without an error. A value of the wrong shape leaves out as it was, while a
// missing template sets it to null.
void FieldIO<TemplateRef>::read(const Json& j, TemplateRef& out, LoadContext& ctx) {
    if (j.is_null()) return void(out = nullptr);
    std::string path;
    if (j.is_string())
        path = j.get<std::string>();
    else if (j.is_object() && j.contains("template") && j["template"].is_string())
        path = j["template"].get<std::string>();
    else
        return ctx.error("a template is {\"template\": \"path\"}: " + j.dump());
    out = Resources::loadTemplate(path);
    if (!out) ctx.error("missing template " + path);
}

}  // namespace engine
