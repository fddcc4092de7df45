#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/FieldIO.h"
#include "engine/core/Math.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

// How a surface looks: a colour, an optional texture (with offset and scale), an emission colour
// that glows without light, and named extra values for effects ("_panning"). Named access
// knows "_Color", "_EmissionColor" and "_MainTex" as the built-in ones. Each renderer owns its
// own copy, so changing one enemy's colour leaves the others alone.
class Material {
public:
    static void fields(RecordInfo<Material>& r);

    Color color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    const TextureRef& mainTexture() const { return texture_; }
    void setMainTexture(TextureRef t) { texture_ = std::move(t); }
    Vec2 mainTextureOffset() const { return offset_; }
    void setMainTextureOffset(Vec2 o) { offset_ = o; }
    Vec2 mainTextureScale() const { return scale_; }
    void setMainTextureScale(Vec2 s) { scale_ = s; }
    Color emissionColor() const { return emission_; }
    void setEmissionColor(const Color& c) { emission_ = c; }
    bool emissive() const { return emission_.r > 0 || emission_.g > 0 || emission_.b > 0; }
    // Ignores lights (sky domes, muzzle flashes, markers).
    bool unlit() const { return unlit_; }
    void setUnlit(bool on) { unlit_ = on; }
    bool transparent() const { return color_.a < 1; }

    // Named values. An unknown colour reads white, an unknown float 0.
    void setColor(std::string_view name, const Color& c);
    Color getColor(std::string_view name) const;
    void setFloat(std::string_view name, float v);
    float getFloat(std::string_view name) const;
    void setTexture(std::string_view name, TextureRef t);
    TextureRef getTexture(std::string_view name) const;
    void setTextureOffset(std::string_view name, Vec2 offset);
    Vec2 getTextureOffset(std::string_view name) const;
    bool hasProperty(std::string_view name) const;

private:
    Color color_{};
    TextureRef texture_;
    Vec2 offset_{0}, scale_{1};
    Color emission_{0, 0, 0, 1};
    bool unlit_ = false;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, TextureRef, std::less<>> textures_;
};

}  // namespace engine
