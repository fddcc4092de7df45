#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

// A texture (by resource name) drawn in the rectangle through a UV window.
class RawImage : public Graphic {
public:
    const std::string& texture() const { return texture_; }
    void setTexture(std::string name) { texture_ = std::move(name); }
    Rect uvRect() const { return uvRect_; }
    void setUvRect(Rect r) { uvRect_ = r; }

    static void bind(ClassInfo<RawImage>& c);

private:
    std::string texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
