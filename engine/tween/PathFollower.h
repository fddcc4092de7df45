#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/tween/WaypointPath.h"

namespace engine {

enum class PathLoop { None, Loop, PingPong };
enum class PathOrient { None, Full, Yaw };

template <>
struct FieldIO<PathLoop> {  // "none", "loop", "pingPong" or the number
    static void read(const Json& j, PathLoop& out, LoadContext& ctx);
};
template <>
struct FieldIO<PathOrient> {  // "none", "full", "yaw" or the number
    static void read(const Json& j, PathOrient& out, LoadContext& ctx);
};

// Moves its object along waypoints at `speed` units per second (scaled time unless
// `ignoreTimeScale`), in its update, so only while enabled and active; start, pause, resume and
// stop change its state whether or not it is enabled. On reaching each point it sends the
// point's message (by default "reachedAtPoint") with the point's 1-based number, the last point
// reporting the point count; several points can be passed in one frame, each reported in order.
// A handler may pause, stop or restart it. With `moveToPath` it travels from where it stands to
// the first point, else it jumps there on start. (The lifecycle's start() belongs to Behaviour,
// so starting a ride is startMove().)
class PathFollower : public Behaviour {
public:
    static void bind(ClassInfo<PathFollower>& c);

    void setPath(WaypointPath* path);
    WaypointPath* path() const { return path_.get(); }
    // Points of its own instead of a path: world positions, or transforms followed live.
    void setPoints(std::vector<Vec3> points);
    void setWaypoints(const std::vector<Transform*>& waypoints);
    int pointCount() const;
    Vec3 pointAt(int index) const;

    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    PathLoop loopType() const { return loop_; }
    void setLoopType(PathLoop l) { loop_ = l; }
    PathOrient orient() const { return orient_; }
    void setOrient(PathOrient o) { orient_ = o; }
    bool moveToPath() const { return moveToPath_; }
    void setMoveToPath(bool on) { moveToPath_ = on; }
    void setIgnoreTimeScale(bool on) { ignoreTimeScale_ = on; }
    void setMessage(std::string m) { message_ = std::move(m); }

    // Begins the ride at the first point (also when already riding).
    void startMove();
    void pause();
    void resume();
    void stop();
    bool isMoving() const { return state_ == State::Moving; }
    bool isPaused() const { return state_ == State::Paused; }
    bool finished() const { return finished_; }
    int targetIndex() const { return index_; }        // 0-based point it heads for
    int lastReached() const { return lastReached_; }  // 1-based, 0 before the first

    void update() override;
    void advance(float dt);

protected:
    void start() override;

private:
    enum class State { Idle, Moving, Paused };
    struct OwnPoint {
        Vec3 position{0};
        Ref<Transform> transform;
        bool live = false;
    };
    std::string messageAt(int index) const;
    void face(Vec3 direction);
    // Moves the index on after reaching it; false when the ride has ended.
    bool nextIndex(int n);

    Ref<WaypointPath> path_;
    float speed_ = 5;
    PathLoop loop_ = PathLoop::None;
    PathOrient orient_ = PathOrient::None;
    bool moveToPath_ = true;
    bool playOnStart_ = false;
    bool ignoreTimeScale_ = false;
    std::string message_ = "reachedAtPoint";

    std::vector<OwnPoint> own_;
    State state_ = State::Idle;
    bool finished_ = false;
    int index_ = 0, direction_ = 1, lastReached_ = 0;
};

}  // namespace engine
