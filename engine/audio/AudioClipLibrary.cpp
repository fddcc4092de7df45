/*
 * Resolves a resource path to a clip and keeps the result in a cache keyed by that path. load
 * checks the cache first, then the path, then looks for a .wav and after it a .json, through the
 * locator if one is set and under the root otherwise. Root, locator and cache are function-local
 * statics shared by the whole program, so setting a root or locator empties the cache.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <fstream>
#include <unordered_map>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavReader.h"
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

AudioClipLibrary::Locator& locatorRef() {
    static AudioClipLibrary::Locator locator;
    return locator;
}

std::unordered_map<std::string, AudioClipRef>& cache() {
    static std::unordered_map<std::string, AudioClipRef> c;
    return c;
}

std::optional<std::filesystem::path> find(std::string_view path, const char* ext) {
    // The locator's answer is final: a miss there does not fall back to the root.
    if (locatorRef()) return locatorRef()(path, {ext});
    std::filesystem::path p = rootRef() / (std::string(path) + ext);
    // With an error code, a failed file query counts as not found instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
    return std::nullopt;
}

std::string lastPart(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

AudioClipRef fromWav(const std::filesystem::path& file, std::string_view path) {
    std::string error;
    auto wav = WavReader::readFile(file, &error);
    if (!wav) {
        Log::error("Audio :: load : " + file.string() + " : " + error);
        return nullptr;
    }
    return AudioClip::fromSamples(lastPart(path), wav->channels, wav->frequency,
                                  std::move(wav->samples), wav->bits);
}

AudioClipRef fromJson(const std::filesystem::path& file, std::string_view path) {
    std::ifstream in(file, std::ios::binary);
    // With exceptions off, bad JSON comes back as a discarded value, tested first below; a file
    // that could not be opened ends the same way.
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("length") || !j["length"].is_number() ||
        j["length"].get<double>() < 0) {
        Log::error("Audio :: load : " + file.string() + " needs {\"length\": seconds}");
        return nullptr;
    }
    return AudioClip::create(j.value("name", lastPart(path)), j["length"].get<float>());
}

}  // namespace

std::filesystem::path AudioClipLibrary::root() {
    return rootRef();
}
void AudioClipLibrary::setRoot(std::filesystem::path root) {
    rootOverride() = std::move(root);
    // The same key may now name another file. Clips already handed out stay alive through their
    // own references.
    clearCache();
}
void AudioClipLibrary::setLocator(Locator locator) {
    locatorRef() = std::move(locator);
    clearCache();
}
void AudioClipLibrary::clearCache() {
    cache().clear();
}

bool AudioClipLibrary::isSafePath(std::string_view path) {
    return AssetPaths::isSafe(path);
}

AudioClipRef AudioClipLibrary::load(std::string_view path) {
    AudioSystem::install();  // so Engine::reset clears the cache
    std::string key(path);
    if (auto it = cache().find(key); it != cache().end()) return it->second;
    if (!isSafePath(path)) {
        Log::error("Audio :: load : refused path " + key);
        return nullptr;
    }
    AudioClipRef clip;
    // The choice rests on which file is found, so a .wav that fails to read gives null even when a
    // .json lies beside it.
    if (auto wav = find(path, ".wav"))
        clip = fromWav(*wav, path);
    else if (auto json = find(path, ".json"))
        clip = fromJson(*json, path);
    else
        Log::error("Audio :: load : no clip " + key);
    // Failures are not stored, so a file added later can be found on the next call, and a missing
    // one is logged again.
    if (clip) cache()[key] = clip;
    return clip;
}

}  // namespace engine
