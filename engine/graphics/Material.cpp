/*
 * Routes named access either to the built-in fields or to one map per value type. A built-in name
 * and its plain accessor therefore share one value and cannot disagree.
 */
#include "engine/graphics/Material.h"

namespace engine {

namespace {
constexpr std::string_view kColor = "_Color";
constexpr std::string_view kEmission = "_EmissionColor";
constexpr std::string_view kMainTex = "_MainTex";
}  // namespace

void Material::fields(RecordInfo<Material>& r) {
    // Only the built-in values are bound to data; the named extras are set through code.
    r.field("color", &Material::color_)
        .field("texture", &Material::texture_)
        .field("textureOffset", &Material::offset_)
        .field("textureScale", &Material::scale_)
        .field("emission", &Material::emission_)
        .field("unlit", &Material::unlit_);
}

void Material::setColor(std::string_view name, const Color& c) {
    // Redirected before the map is touched, since a copy stored there would not be seen by color()
    // or getColor.
    if (name == kColor) return setColor(c);
    if (name == kEmission) return setEmissionColor(c);
    colors_.insert_or_assign(std::string(name), c);
}

Color Material::getColor(std::string_view name) const {
    if (name == kColor) return color_;
    if (name == kEmission) return emission_;
    // The maps compare with std::less<>, so a string_view is looked up without building a string.
    auto it = colors_.find(name);
    return it == colors_.end() ? Color{} : it->second;
}

void Material::setFloat(std::string_view name, float v) {
    floats_.insert_or_assign(std::string(name), v);
}

float Material::getFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
}

void Material::setTexture(std::string_view name, TextureRef t) {
    if (name == kMainTex) return setMainTexture(std::move(t));
    textures_.insert_or_assign(std::string(name), std::move(t));
}

TextureRef Material::getTexture(std::string_view name) const {
    if (name == kMainTex) return texture_;
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void Material::setTextureOffset(std::string_view name, Vec2 offset) {
    // Only the main texture has an offset; other names are ignored here and read back as zero.
    if (name == kMainTex) offset_ = offset;
}

Vec2 Material::getTextureOffset(std::string_view name) const {
    return name == kMainTex ? offset_ : Vec2(0);
}

bool Material::hasProperty(std::string_view name) const {
    // Built-in names count as present even when no texture is set. Other names count once a value
    // of some type has been stored.
    return name == kColor || name == kEmission || name == kMainTex || colors_.contains(name) ||
           floats_.contains(name) || textures_.contains(name);
}

}  // namespace engine
