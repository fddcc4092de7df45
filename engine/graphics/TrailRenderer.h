#pragma once
#include <deque>

#include "engine/graphics/Renderer.h"

namespace engine {

// A fading strip behind a moving object: its position is recorded after each frame's moves
// (lateUpdate) and each point lives `time` seconds of scaled time.
class TrailRenderer : public Renderer {
public:
    struct Point {
        Vec3 position;
        float born;
    };
    static void bind(ClassInfo<TrailRenderer>& c);

    // Forgets every point (after a teleport, say).
    void clear() { points_.clear(); }
    const std::deque<Point>& points() const { return points_; }
    int positionCount() const { return int(points_.size()); }

    float time() const { return time_; }
    void setTime(float s) { time_ = s; }
    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void setWidth(float start, float end) { startWidth_ = start, endWidth_ = end; }
    Color startColor() const { return startColor_; }
    Color endColor() const { return endColor_; }
    void setColors(const Color& start, const Color& end) { startColor_ = start, endColor_ = end; }
    // A new point only once the object has moved this far from the last one.
    float minVertexDistance() const { return minDistance_; }
    void setMinVertexDistance(float d) { minDistance_ = d; }
    Bounds bounds() const override;
    void lateUpdate() override;

private:
    std::deque<Point> points_;
    float time_ = 5;
    float startWidth_ = 0.2f, endWidth_ = 0;
    Color startColor_{}, endColor_{1, 1, 1, 0};
    float minDistance_ = 0.1f;
};

}  // namespace engine
