/*
 * Carries an object from point to point, spending a distance budget each update. Points come from
 * a bound WaypointPath while it is alive, otherwise from the follower's own list; pointCount,
 * pointAt and messageAt make that same choice. startMove resets the ride, then advance moves,
 * turns and reports, asking nextIndex for the next target. Messages go out in the middle of
 * advance, so handlers can change or destroy the follower there.
 */
#include "engine/tween/PathFollower.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Closer than this counts as at the point (float positions never land exactly).
constexpr float kReach = 1e-5f;

// A name's place in the list becomes the enum value, so the order must match the enumerators:
// "pingPong" or 2 gives PathLoop::PingPong. Without a match, out is left as it was.
template <class E>
void readEnum(const Json& j, E& out, LoadContext& ctx, std::initializer_list<const char*> names) {
    int i = 0;
    for (const char* n : names) {
        if ((j.is_string() && j.get<std::string>() == n) ||
            (j.is_number_integer() && j.get<int>() == i)) {
            return void(out = E(i));
        }
        ++i;
    }
    ctx.error("unknown value " + j.dump());
}
}  // namespace

void FieldIO<PathLoop>::read(const Json& j, PathLoop& out, LoadContext& ctx) {
    readEnum(j, out, ctx, {"none", "loop", "pingPong"});
}

void FieldIO<PathOrient>::read(const Json& j, PathOrient& out, LoadContext& ctx) {
    readEnum(j, out, ctx, {"none", "full", "yaw"});
}

void PathFollower::bind(ClassInfo<PathFollower>& c) {
    c.field("path", &PathFollower::path_)
        .field("speed", &PathFollower::speed_)
        .field("loopType", &PathFollower::loop_)
        .field("orient", &PathFollower::orient_)
        .field("moveToPath", &PathFollower::moveToPath_)
        .field("playOnStart", &PathFollower::playOnStart_)
        .field("ignoreTimeScale", &PathFollower::ignoreTimeScale_)
        .field("message", &PathFollower::message_)
        .method("StartMove", &PathFollower::startMove)
        .method("Pause", &PathFollower::pause)
        .method("Resume", &PathFollower::resume)
        .method("Stop", &PathFollower::stop);
}

void PathFollower::start() {
    if (playOnStart_) startMove();
}

void PathFollower::setPath(WaypointPath* path) {
    path_ = Ref<WaypointPath>(path);
    own_.clear();
}

void PathFollower::setPoints(std::vector<Vec3> points) {
    path_.reset();
    own_.clear();
    for (const auto& p : points) own_.push_back({p, {}, false});
}

void PathFollower::setWaypoints(const std::vector<Transform*>& waypoints) {
    path_.reset();
    own_.clear();
    for (Transform* t : waypoints) {
        // Null entries are dropped, so later points move down one index. The position stored here
        // is the fallback once the transform is gone.
        if (t) own_.push_back({t->position(), Ref<Transform>(t), true});
    }
}

int PathFollower::pointCount() const {
    if (WaypointPath* p = path_.get()) return p->count();
    return int(own_.size());
}

Vec3 PathFollower::pointAt(int index) const {
    if (WaypointPath* p = path_.get()) return p->point(index);
    if (index < 0 || size_t(index) >= own_.size()) return transform()->position();
    const OwnPoint& o = own_[size_t(index)];
    if (o.live && o.transform) return o.transform->position();
    return o.position;  // a waypoint transform that is gone keeps its last known place
}

std::string PathFollower::messageAt(int index) const {
    if (WaypointPath* p = path_.get()) return p->messageAt(index);
    return message_;
}

void PathFollower::startMove() {
    if (pointCount() == 0) {
        Log::warning("PathFollower :: start : " + name() + " has no waypoints");
        state_ = State::Idle;
        return;
    }
    index_ = 0;
    direction_ = 1;
    lastReached_ = 0;
    finished_ = false;
    state_ = State::Moving;
    // The object then stands on point 0, and the next advance still reports it as number 1 before
    // heading on.
    if (!moveToPath_) transform()->setPosition(pointAt(0));
}

void PathFollower::pause() {
    if (state_ == State::Moving) state_ = State::Paused;
}

void PathFollower::resume() {
    if (state_ == State::Paused) state_ = State::Moving;
}

void PathFollower::stop() {
    state_ = State::Idle;
}

void PathFollower::face(Vec3 d) {
    if (orient_ == PathOrient::None) return;
    if (orient_ == PathOrient::Yaw) d.y = 0;
    // A vertical direction under Yaw flattens to zero; the length check then keeps the current
    // rotation instead of normalizing a zero vector.
    if (glm::length(d) > kReach) transform()->setRotation(math::lookRotation(glm::normalize(d)));
}

bool PathFollower::nextIndex(int n) {
    // A single point ends the ride even when looping, since there is no other point to head for.
    if (loop_ == PathLoop::None || n < 2) {
        if (index_ + 1 < n) {
            ++index_;
            return true;
        }
        finished_ = true;
        return false;
    }
    if (loop_ == PathLoop::Loop) {
        index_ = (index_ + 1) % n;
        return true;
    }
    // Turns round before stepping off either end, so an end point is not visited twice in a row:
    // three points give 0, 1, 2, 1, 0, 1.
    if (index_ + direction_ < 0 || index_ + direction_ >= n) direction_ = -direction_;
    index_ += direction_;
    return true;
}

void PathFollower::update() {
    advance(ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void PathFollower::advance(float dt) {
    if (state_ != State::Moving) return;
    Ref<PathFollower> self(this);
    float budget = std::max(0.f, speed_) * std::max(0.f, dt);
    // Each pass reaches at most one point; a path of points stacked on one spot still ends.
    for (int guard = 4 * pointCount() + 8; guard > 0 && state_ == State::Moving; --guard) {
        const int n = pointCount();
        if (n == 0) return stop();
        index_ = std::clamp(index_, 0, n - 1);
        const Vec3 here = transform()->position();
        const Vec3 to = pointAt(index_) - here;
        const float dist = glm::length(to);
        if (dist > budget + kReach) {
            transform()->setPosition(here + to * (budget / dist));
            face(to);
            return;
        }
        transform()->setPosition(pointAt(index_));
        face(to);
        // What is left carries on to the next point: a budget of 0.5 and a point 0.2 away leave
        // 0.3. dist may exceed the budget by up to kReach, hence the floor at zero.
        budget = std::max(0.f, budget - dist);
        const int reached = index_;
        lastReached_ = reached + 1;
        // Index and state are settled before the message goes out, so a handler's stop, pause or
        // startMove is not overwritten afterwards.
        if (!nextIndex(n)) state_ = State::Idle;
        const std::string message = messageAt(reached);
        if (!message.empty()) gameObject()->sendMessage(message, reached + 1);
        // The handler may have destroyed this component, so no member may be touched between the
        // message and this check.
        if (!self) return;
    }
}

}  // namespace engine
