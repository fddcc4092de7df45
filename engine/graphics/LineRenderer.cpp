/*
 * Stores the line's points as given and converts them to world space on request, which bounds
 * builds on.
 */
#include "engine/graphics/LineRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::bind(ClassInfo<LineRenderer>& c) {
    c.inherits<Renderer>()
        .field("positions", &LineRenderer::positions_)
        .field("startWidth", &LineRenderer::startWidth_)
        .field("endWidth", &LineRenderer::endWidth_)
        .field("startColor", &LineRenderer::startColor_)
        .field("endColor", &LineRenderer::endColor_)
        .field("useWorldSpace", &LineRenderer::worldSpace_)
        .field("loop", &LineRenderer::loop_);
}

void LineRenderer::setPosition(int index, const Vec3& p) {
    // Setting a point does not grow the list; setPositionCount or setPositions has to make room
    // first.
    if (index >= 0 && index < positionCount()) positions_[size_t(index)] = p;
}

Vec3 LineRenderer::getPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[size_t(index)] : Vec3(0);
}

std::vector<Vec3> LineRenderer::worldPositions() const {
    // World-space points are returned unchanged, so moving the object does not move the line.
    if (worldSpace_) return positions_;
    std::vector<Vec3> out;
    out.reserve(positions_.size());
    for (const Vec3& p : positions_) out.push_back(transform()->transformPoint(p));
    return out;
}

Bounds LineRenderer::bounds() const {
    std::vector<Vec3> pts = worldPositions();
    if (pts.empty()) return Renderer::bounds();
    // Starts as an empty box on the first point. Starting at the origin would stretch it there:
    // points at x 5 and 7 must give 5 to 7, not 0 to 7.
    Bounds b{pts[0], Vec3(0)};
    for (const Vec3& p : pts) b.encapsulate(p);
    return b;
}

}  // namespace engine
