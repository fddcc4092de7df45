#include "engine/ui/RawImage.h"

namespace engine {

// A UV window is written [x, y, width, height].
template <>
struct FieldIO<Rect> {
    static void read(const Json& j, Rect& out, LoadContext& ctx) {
        float v[4];
        if (!detail::readFloats(j, v, 4))
            return ctx.error("a UV window is [x, y, w, h]: " + j.dump());
        out = {v[0], v[1], v[2], v[3]};
    }
};

void RawImage::bind(ClassInfo<RawImage>& c) {
    c.inherits<Graphic>().field("texture", &RawImage::texture_).field("uvRect", &RawImage::uvRect_);
}

}  // namespace engine
