#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldIO.h"
#include "engine/core/Math.h"

namespace engine {

// An image for materials and UI. Made in code (pixels set, then apply) or named by a resource
// path, whose file (assets/resources/<path>.png) the window decodes when it first draws it;
// headless a loaded texture stays 0 x 0 and only its path is known.
class Texture2D {
public:
    Texture2D(int width, int height, Color fill = {});
    // A 1 x 1 texture of one colour.
    static std::shared_ptr<Texture2D> fromColor(const Color& c);
    // One texture per path while anyone holds it. Unsafe paths give null and a log line.
    static std::shared_ptr<Texture2D> load(std::string_view path);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& path() const { return path_; }
    // Out-of-range pixels are ignored on write and read as clear black.
    void setPixel(int x, int y, const Color& c);
    Color getPixel(int x, int y) const;
    // Row-major from the bottom row up.
    const std::vector<Color>& pixels() const { return pixels_; }
    void setPixels(std::vector<Color> pixels);
    // Publishes pixel changes to the GPU copy (bumps the version the window compares).
    void apply() { ++version_; }
    uint64_t version() const { return version_; }
    // The window's decoder fills a loaded texture; it counts as applied.
    void setImage(int width, int height, std::vector<Color> pixels);

private:
    int width_ = 0, height_ = 0;
    std::string path_;
    std::vector<Color> pixels_;
    uint64_t version_ = 1;
};

using TextureRef = std::shared_ptr<Texture2D>;

// A texture in a data file is its resource path ("Textures/Crate") or null.
template <>
struct FieldIO<TextureRef> {
    static void read(const Json& j, TextureRef& out, LoadContext& ctx);
};

}  // namespace engine
