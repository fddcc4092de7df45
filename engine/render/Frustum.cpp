/*
 * Combines matrix rows into clip planes and tests boxes against them.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const glm::mat4& m) {
    glm::mat4 t = glm::transpose(m);  // rows of m
    planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
}

bool Frustum::sees(const Bounds& b) const {
    for (const Vec4& p : planes_) {
        Vec3 n(p);
        // The box's greatest extent along the normal; the planes need no normalizing, since only
        // the sign counts.
        float reach = glm::dot(glm::abs(n), b.extents);
        if (glm::dot(n, b.center) + p.w + reach < 0) return false;
    }
    return true;
}

}  // namespace engine
