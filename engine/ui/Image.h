#pragma once
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiTypes.h"

namespace engine {

// A sprite (by resource name) drawn in the rectangle, whole or filled to an amount along a
// horizontal, vertical or radial sweep.
class Image : public Graphic {
public:
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string name) { sprite_ = std::move(name); }
    ImageType type() const { return type_; }
    void setType(ImageType t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);  // clamped to 0..1
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: the start edge, 0-3.
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on) { fillClockwise_ = on; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

    // The part of the rectangle (in its own space) a filled horizontal or vertical image shows;
    // the whole rectangle for other kinds.
    Rect filledRect();
    // Sizes the rectangle to the sprite's pixel size, when it is known.
    void setNativeSize();
    static void setSpriteSize(const std::string& sprite, Vec2 size);
    static std::optional<Vec2> spriteSize(const std::string& sprite);

    static void bind(ClassInfo<Image>& c);

protected:
    void awake() override;

private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
