#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiTree.h"

struct ImDrawList;
using ImTextureID = void*;

namespace engine {

class FontSet;
class Graphic;
class Image;
class RawImage;
class Text;
class TextureCache;
class Texture2D;

// Paints the retained UI (engine/ui's draw list) into a Dear ImGui draw list over the world:
// images as quads of their colour (textured, premultiplied, when their sprite has an image
// file; sliced ones keep their frame unstretched), filled images cut to their fill amount
// (horizontal, vertical and radial sweeps), texts in DejaVu Sans wrapped to their rectangle and
// placed by their alignment; rows of a scrolled list only inside its window. World-space canvases
// are projected through the main camera.
class UiPainter {
public:
    UiPainter(TextureCache& textures, const FontSet& fonts) : textures_(textures), fonts_(fonts) {}
    // `pointsPerPixel` turns screen pixels into ImGui's window units (1 without HiDPI).
    void paint(ImDrawList* list, float pointsPerPixel);
    int drawn() const { return drawn_; }

private:
    // Corners in ImGui units: lower-left, upper-left, upper-right, lower-right.
    using Quad = std::array<Vec2, 4>;
    bool draw(ImDrawList* list, Graphic* g, const UiTree::DrawItem& item, const Quad& q,
              float ptsPerPx);
    void image(ImDrawList* list, Image& img, const Quad& q, unsigned color);
    void rawImage(ImDrawList* list, const RawImage& img, const Quad& q, unsigned color);
    void text(ImDrawList* list, const Text& t, const Quad& q, unsigned color, float scale);
    void radial(ImDrawList* list, const Image& img, const Quad& q, unsigned color);
    bool sliced(ImDrawList* list, const Image& img, ImTextureID tex, const Quad& q, unsigned color);
    ImTextureID textureId(const std::string& name);
    void blend(ImDrawList* list, bool premultiplied);

    TextureCache& textures_;
    const FontSet& fonts_;
    int drawn_ = 0;
    bool premultiplied_ = false;
    std::map<std::string, std::shared_ptr<Texture2D>> sprites_;
};

}  // namespace engine
