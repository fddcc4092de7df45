/*
 * Loads a light's settings and lists it with Graphics while it is enabled; its direction is read
 * from the transform on each call.
 */
#include "engine/graphics/Light.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/NamedEnum.h"

namespace engine {

void FieldIO<LightType>::read(const Json& j, LightType& out, LoadContext& ctx) {
    static const NamedEnum<LightType> names{{"Directional", LightType::Directional},
                                            {"Point", LightType::Point},
                                            {"Spot", LightType::Spot}};
    names.read(j, out, ctx);
}

void Light::bind(ClassInfo<Light>& c) {
    c.field("type", &Light::type_)
        .field("color", &Light::color_)
        .field("intensity", &Light::intensity_)
        .field("range", &Light::range_)
        .field("spotAngle", &Light::spotAngle_)
        .field("cullingMask", &Light::cullingMask_);
}

void Light::setIntensity(float i) {
    // The order of arguments matters for NaN: the comparison fails and max returns its first
    // argument, 0.
    intensity_ = std::max(0.f, i);
}

Vec3 Light::direction() const {
    return transform()->forward();
}

void Light::awake() {
    Graphics::install();
    // Loading writes the bound field without the setter, so a negative intensity from data is
    // raised to 0 here.
    setIntensity(intensity_);
}
void Light::onEnable() {
    Graphics::add(this);
}
void Light::onDisable() {
    Graphics::remove(this);
}

}  // namespace engine
