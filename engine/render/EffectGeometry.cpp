/*
 * Builds quads in world space and adds them to a SpriteBatch. Particles share the view's right and
 * up axes, while a strip turns each segment towards the eye separately.
 */
#include "engine/render/EffectGeometry.h"

#include "engine/graphics/ParticleSystem.h"

namespace engine {

void EffectGeometry::particles(SpriteBatch& batch, const ParticleSystem& system, const Vec3& right,
                               const Vec3& up) {
    Color tint = system.material().color();
    for (const Particle& p : system.particles()) {
        Vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        const Vec3 corners[4] = {p.position - r - u, p.position - r + u, p.position + r + u,
                                 p.position + r - u};
        batch.quad(corners, {p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b,
                             p.color.a * tint.a});
    }
}

void EffectGeometry::strip(SpriteBatch& batch, const std::vector<Vec3>& points, float startWidth,
                           float endWidth, const Color& startColor, const Color& endColor,
                           const Vec3& eye) {
    // One point makes no segment, and last would be zero below.
    if (points.size() < 2) return;
    float last = float(points.size() - 1);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 &a = points[i], &b = points[i + 1];
        // Perpendicular to both the segment and the line to the eye, so the quad's flat side faces
        // the viewer.
        Vec3 side = math::normalizeSafe(glm::cross(b - a, eye - a));
        // With five points, segment 1 runs from 0.25 to 0.5 and segment 2 starts at 0.5, so width
        // and colour match at the joint.
        float ta = float(i) / last, tb = float(i + 1) / last;
        Vec3 sa = side * (math::lerp(startWidth, endWidth, ta) * 0.5f);
        Vec3 sb = side * (math::lerp(startWidth, endWidth, tb) * 0.5f);
        const Vec3 corners[4] = {a - sa, b - sb, b + sb, a + sa};
        batch.quad(corners, math::lerp(startColor, endColor, ta),
                   math::lerp(startColor, endColor, tb));
    }
}

}  // namespace engine
