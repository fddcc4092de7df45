/*
 * Records where an object has been as a queue of timestamped points, oldest first. lateUpdate
 * drops expired points and then adds the current position if it is far enough from the last, and
 * bounds encloses what remains.
 */
#include "engine/graphics/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void TrailRenderer::bind(ClassInfo<TrailRenderer>& c) {
    c.inherits<Renderer>()
        .field("time", &TrailRenderer::time_)
        .field("startWidth", &TrailRenderer::startWidth_)
        .field("endWidth", &TrailRenderer::endWidth_)
        .field("startColor", &TrailRenderer::startColor_)
        .field("endColor", &TrailRenderer::endColor_)
        .field("minVertexDistance", &TrailRenderer::minDistance_)
        .method("Clear", &TrailRenderer::clear);
}

void TrailRenderer::lateUpdate() {
    float now = Time::time();
    while (!points_.empty() && now - points_.front().born >= time_) points_.pop_front();
    Vec3 here = transform()->position();
    // Distance is measured from the last recorded point, so slow movement adds up: at 0.04 a frame
    // and a minimum of 0.1, the third frame adds a point. An empty trail takes one at once, even
    // at rest.
    if (points_.empty() || glm::distance(points_.back().position, here) >= minDistance_) {
        points_.push_back({here, now});
    }
}

Bounds TrailRenderer::bounds() const {
    if (points_.empty()) return Renderer::bounds();
    // Starts at a real point so the origin is not included. The box covers the points only, not
    // the strip's width.
    Bounds b{points_.front().position, Vec3(0)};
    for (const Point& p : points_) b.encapsulate(p.position);
    return b;
}

}  // namespace engine
