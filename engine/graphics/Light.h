#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional = 0, Point = 1, Spot = 2 };

template <>
struct FieldIO<LightType> {
    static void read(const Json& j, LightType& out, LoadContext& ctx);
};

// A light source. A directional light shines along its object's forward; a point light from its
// position out to its range. Switching it off is disabling the component.
class Light : public Behaviour {
public:
    static void bind(ClassInfo<Light>& c);

    LightType type() const { return type_; }
    void setType(LightType t) { type_ = t; }
    Color color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    // Never below 0.
    float intensity() const { return intensity_; }
    void setIntensity(float i);
    float range() const { return range_; }
    void setRange(float r) { range_ = r; }
    float spotAngle() const { return spotAngle_; }
    void setSpotAngle(float degrees) { spotAngle_ = degrees; }
    // Layers lit by this light (bit n for layer n).
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int mask) { cullingMask_ = mask; }
    // The direction the light travels (directional and spot lights).
    Vec3 direction() const;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    LightType type_ = LightType::Directional;
    Color color_{1, 0.96f, 0.84f, 1};
    float intensity_ = 1;
    float range_ = 10;
    float spotAngle_ = 30;
    int cullingMask_ = -1;
};

}  // namespace engine
