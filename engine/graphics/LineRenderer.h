#pragma once
#include <algorithm>
#include <vector>

#include "engine/graphics/Renderer.h"

namespace engine {

// A strip through a list of points, always facing the camera, its width and colour blended from
// the first point to the last. Points are in world space unless useWorldSpace is off, then in
// the object's own space.
class LineRenderer : public Renderer {
public:
    static void bind(ClassInfo<LineRenderer>& c);

    const std::vector<Vec3>& positions() const { return positions_; }
    void setPositions(std::vector<Vec3> points) { positions_ = std::move(points); }
    int positionCount() const { return int(positions_.size()); }
    void setPositionCount(int n) { positions_.resize(size_t(std::max(0, n))); }
    // Out-of-range indices are ignored.
    void setPosition(int index, const Vec3& p);
    Vec3 getPosition(int index) const;
    // The points in world space.
    std::vector<Vec3> worldPositions() const;

    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void setWidth(float start, float end) { startWidth_ = start, endWidth_ = end; }
    Color startColor() const { return startColor_; }
    Color endColor() const { return endColor_; }
    void setColors(const Color& start, const Color& end) { startColor_ = start, endColor_ = end; }
    bool useWorldSpace() const { return worldSpace_; }
    void setUseWorldSpace(bool on) { worldSpace_ = on; }
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    Bounds bounds() const override;

private:
    std::vector<Vec3> positions_;
    float startWidth_ = 0.1f, endWidth_ = 0.1f;
    Color startColor_{}, endColor_{};
    bool worldSpace_ = true;
    bool loop_ = false;
};

}  // namespace engine
