#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/graphics/Texture2D.h"
#include "engine/render/Gl.h"

namespace engine {

// GPU copies of textures, uploaded on first use and again whenever the texture's version
// changes. A texture named by a resource path is decoded from assets/resources/<path>.png the
// first time; a missing or unreadable file logs once and draws white.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GL texture to bind; white for null.
    GLuint get(const TextureRef& texture);
    GLuint white() const { return white_; }
    // Drops the copies of textures nobody holds any more.
    void collect();

private:
    struct Entry {
        std::weak_ptr<Texture2D> source;
        GLuint id = 0;
        uint64_t version = 0;
        bool failed = false;
    };
    void upload(Entry& e, const Texture2D& t);
    std::unordered_map<const Texture2D*, Entry> entries_;
    GLuint white_ = 0;
};

}  // namespace engine
