/*
 * Stores images as colour arrays and shares one texture per resource path. load returns an empty
 * texture that knows only its path; setImage later gives it size and pixels and bumps the version,
 * whereas setPixel and setPixels wait for the caller's apply. Data files reach load through
 * FieldIO.
 */
#include "engine/graphics/Texture2D.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace engine {

// Negative sizes become 0. The pixel count uses the clamped members, which relies on both being
// declared before pixels_.
Texture2D::Texture2D(int width, int height, Color fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(size_t(width_) * size_t(height_), fill) {}

std::shared_ptr<Texture2D> Texture2D::fromColor(const Color& c) {
    return std::make_shared<Texture2D>(1, 1, c);
}

std::shared_ptr<Texture2D> Texture2D::load(std::string_view path) {
    if (!Resources::isSafePath(path)) {
        Log::error("Texture2D :: load : refused path \"" + std::string(path) + "\"");
        return nullptr;
    }
    // Weak entries let a texture die with its last holder; a later load then overwrites the
    // expired entry.
    static std::map<std::string, std::weak_ptr<Texture2D>, std::less<>> cache;
    auto it = cache.find(path);
    if (it != cache.end()) {
        if (auto live = it->second.lock()) return live;
    }
    auto t = std::make_shared<Texture2D>(0, 0);
    t->path_ = std::string(path);
    cache[t->path_] = t;
    return t;
}

void Texture2D::setPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // In a texture 4 wide, pixel (1, 2) is at index 9.
    pixels_[size_t(y) * size_t(width_) + size_t(x)] = c;
}

Color Texture2D::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

void Texture2D::setPixels(std::vector<Color> pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::error("Texture2D :: setPixels : wrong pixel count " + std::to_string(pixels.size()));
        return;
    }
    pixels_ = std::move(pixels);
}

void Texture2D::setImage(int width, int height, std::vector<Color> pixels) {
    // A mismatch leaves the image and its version unchanged.
    if (width < 0 || height < 0 || pixels.size() != size_t(width) * size_t(height)) return;
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    apply();
}

void FieldIO<TextureRef>::read(const Json& j, TextureRef& out, LoadContext& ctx) {
    if (j.is_null()) return void(out = nullptr);
    // The field keeps its previous value here, while a refused path below sets it to null.
    if (!j.is_string()) return ctx.error("texture must be a resource path: " + j.dump());
    out = Texture2D::load(j.get<std::string>());
    if (!out) ctx.error("bad texture path: " + j.dump());
}

}  // namespace engine
