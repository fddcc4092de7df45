#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/render/Gl.h"

namespace engine {

// How a texture's colours are kept on the GPU. UI art is premultiplied, so that filtering and
// mipmaps blend edge pixels with their neighbours' colour instead of the black of transparent
// pixels (no dark fringe round a scaled-down icon); it is drawn with premultiplied blending.
enum class TextureAlpha { Straight, Premultiplied };

// RGBA bytes (any row order) with each colour multiplied by its alpha, rounded.
std::vector<uint8_t> premultiplyRgba(const std::vector<uint8_t>& rgba);

// GPU copies of textures, uploaded on first use and again whenever the texture's version
// changes, with mipmaps. A texture named by a resource path is decoded from
// assets/resources/<path>.png the first time; a missing or unreadable file logs an error once
// and draws as a magenta and black check, so that it cannot pass for a plain white panel.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GL texture to bind; white for null.
    GLuint get(const TextureRef& texture, TextureAlpha alpha = TextureAlpha::Straight);
    GLuint white() const { return white_; }
    GLuint missing() const { return missing_; }
    // Drops the copies of textures nobody holds any more.
    void collect();

private:
    struct Entry {
        std::weak_ptr<Texture2D> source;
        GLuint id = 0;
        uint64_t version = 0;
        bool failed = false;
    };
    void upload(Entry& e, const Texture2D& t, TextureAlpha alpha);
    std::map<std::pair<const Texture2D*, TextureAlpha>, Entry> entries_;
    GLuint white_ = 0, missing_ = 0;
};

}  // namespace engine
