/*
 * Works out how much of its rectangle a filled image shows, and sizes the rectangle from a table
 * of sprite sizes shared by all images. The table holds only what setSpriteSize has put in, so
 * setNativeSize changes nothing for an unlisted sprite.
 */
#include "engine/ui/Image.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::unordered_map<std::string, Vec2>& spriteSizes() {
    static std::unordered_map<std::string, Vec2> sizes;
    return sizes;
}
}  // namespace

void Image::bind(ClassInfo<Image>& c) {
    c.inherits<Graphic>()
        .field("sprite", &Image::sprite_)
        .field("type", &Image::type_)
        .field("fillMethod", &Image::fillMethod_)
        .field("fillAmount", &Image::fillAmount_)
        .field("fillOrigin", &Image::fillOrigin_)
        .field("fillClockwise", &Image::fillClockwise_)
        .field("preserveAspect", &Image::preserveAspect_);
}

void Image::awake() {
    Graphic::awake();
    // Loading writes the bound field directly, past the setter, so the value is clamped here.
    setFillAmount(fillAmount_);
}

void Image::setFillAmount(float amount) {
    fillAmount_ = amount > 1 ? 1 : (amount >= 0 ? amount : 0);  // NaN -> 0
}

Rect Image::filledRect() {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    if (type_ != ImageType::Filled) return r;
    if (fillMethod_ == FillMethod::Horizontal) {
        const float w = r.width * fillAmount_;
        // Filling from the far edge moves the start: width 200 at 0.25 shows 50, so x advances by
        // 150.
        if (fillOrigin_ == 1) r.x += r.width - w;
        r.width = w;
    } else if (fillMethod_ == FillMethod::Vertical) {
        const float h = r.height * fillAmount_;
        if (fillOrigin_ == 1) r.y += r.height - h;
        r.height = h;
    }
    return r;
}

void Image::setNativeSize() {
    RectTransform* rt = rectTransform();
    auto size = spriteSize(sprite_);
    if (!rt || !size) return;
    // With the anchors together the parent's size adds nothing, so sizeDelta alone is the full
    // size.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta(*size);
}

void Image::setSpriteSize(const std::string& sprite, Vec2 size) {
    spriteSizes()[sprite] = size;
}

std::optional<Vec2> Image::spriteSize(const std::string& sprite) {
    auto it = spriteSizes().find(sprite);
    if (it == spriteSizes().end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
