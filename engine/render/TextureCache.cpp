/*
 * Keeps a GL texture for each pair of Texture2D and alpha mode. get() decodes a path texture that
 * has no pixels yet, compares versions, and has upload() rebuild the GL copy when it is absent or
 * out of date. Entries hold weak references, so the cache does not keep a texture alive; collect()
 * later frees the copies of those that are gone. All of it needs the GL context current, the
 * destructor too.
 */
#include "engine/render/TextureCache.h"

#include <stb_image.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {

// Leaves the new texture bound to GL_TEXTURE_2D, which makeMissing() relies on to change its
// filters. The mipmaps must exist because the minifying filter samples them.
GLuint makeTexture(int w, int h, const uint8_t* rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glGenerateMipmap(GL_TEXTURE_2D);
    return id;
}

// Adding 0.5 rounds to the nearest byte: 0.5 becomes 128. Clamping first keeps colours above 1
// from overflowing.
uint8_t toByte(float v) {
    return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

// An 8 x 8 check of magenta and black: what a picture without its file looks like.
GLuint makeMissing() {
    std::vector<uint8_t> check;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Halving the coordinates makes each square of the check 2 x 2 pixels.
            bool on = ((x / 2) + (y / 2)) % 2 == 0;
            check.insert(check.end(), {uint8_t(on ? 255 : 0), 0, uint8_t(on ? 255 : 0), 255});
        }
    }
    GLuint id = makeTexture(8, 8, check.data());
    // Nearest filtering keeps the squares sharp instead of blurring them together.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return id;
}

// Decodes the file behind a path texture into it (rows bottom-up, as Texture2D keeps them).
bool decode(Texture2D& t) {
    auto file = Resources::locate(t.path(), {".png"});
    if (!file) return false;
    int w = 0, h = 0, n = 0;
    // The final 4 asks stb_image for RGBA whatever the file holds, so the stride below is 4 bytes
    // per pixel.
    stbi_uc* data = stbi_load(file->string().c_str(), &w, &h, &n, 4);
    if (!data) return false;
    std::vector<Color> pixels(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        // The rows are flipped here: with h = 4, row 0 of the texture comes from row 3 of the
        // file.
        const stbi_uc* row = data + size_t(h - 1 - y) * size_t(w) * 4;
        for (int x = 0; x < w; ++x) {
            const stbi_uc* p = row + size_t(x) * 4;
            pixels[size_t(y) * size_t(w) + size_t(x)] = {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f,
                                                         p[3] / 255.f};
        }
    }
    stbi_image_free(data);
    t.setImage(w, h, std::move(pixels));
    return true;
}

}  // namespace

std::vector<uint8_t> premultiplyRgba(const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> out(rgba);
    for (size_t i = 0; i + 3 < out.size(); i += 4) {
        unsigned a = out[i + 3];
        // Adding 127 before the division rounds to nearest: 200 at alpha 128 gives 25727 / 255 =
        // 100. Alpha itself stays unchanged.
        for (size_t k = 0; k < 3; ++k) out[i + k] = uint8_t((out[i + k] * a + 127) / 255);
    }
    return out;
}

TextureCache::TextureCache() {
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = makeTexture(1, 1, white);
    missing_ = makeMissing();
}

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_) {
        if (e.id) glDeleteTextures(1, &e.id);
    }
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &missing_);
}

// The id can change whenever the version does, so ask again for each use instead of storing it.
GLuint TextureCache::get(const TextureRef& texture, TextureAlpha alpha) {
    if (!texture) return white_;
    Entry& e = entries_[{texture.get(), alpha}];
    if (e.source.lock() != texture) e = Entry{texture, 0, 0, false};  // a new one at an old address
    // A failure sticks to the entry, so the file is not looked for again on every call.
    if (e.failed) return missing_;
    // Textures without a path, or already holding pixels, skip decoding; the second alpha mode
    // thus reuses the first one's decoded picture.
    if (!texture->path().empty() && texture->width() == 0 && !decode(*texture)) {
        Log::error("TextureCache :: no image for texture \"" + texture->path() + "\"");
        e.failed = true;
        return missing_;
    }
    if (e.version != texture->version() || !e.id) upload(e, *texture, alpha);
    // A texture with no size has nothing uploaded and draws as white.
    return e.id ? e.id : white_;
}

void TextureCache::upload(Entry& e, const Texture2D& t, TextureAlpha alpha) {
    e.version = t.version();
    if (t.width() <= 0 || t.height() <= 0) return;
    std::vector<uint8_t> rgba;
    rgba.reserve(t.pixels().size() * 4);
    for (const Color& c : t.pixels()) {
        rgba.insert(rgba.end(), {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)});
    }
    // Only the uploaded bytes are premultiplied; the Texture2D keeps its straight colours for the
    // other mode.
    if (alpha == TextureAlpha::Premultiplied) rgba = premultiplyRgba(rgba);
    if (e.id) glDeleteTextures(1, &e.id);
    e.id = makeTexture(t.width(), t.height(), rgba.data());
}

void TextureCache::collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Expiry is the only test: a texture that is still held but no longer drawn keeps its GL
        // copy.
        if (it->second.source.expired()) {
            if (it->second.id) glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
