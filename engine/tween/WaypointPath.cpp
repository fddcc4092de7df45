/*
 * Answers how many points a path has, where each lies and which message belongs to it. Children
 * are read afresh on each call, and the stored list counts only when there are none.
 */
#include "engine/tween/WaypointPath.h"

#include "engine/core/GameObject.h"

namespace engine {

void WaypointPath::bind(ClassInfo<WaypointPath>& c) {
    c.field("points", &WaypointPath::points_)
        .field("message", &WaypointPath::message_)
        .field("pointMessages", &WaypointPath::pointMessages_);
}

int WaypointPath::count() const {
    int children = transform()->childCount();
    return children > 0 ? children : int(points_.size());
}

Vec3 WaypointPath::point(int index) const {
    // Out of range, an empty path included, the object's own position stands in.
    if (index < 0 || index >= count()) return transform()->position();
    if (transform()->childCount() > 0) return transform()->child(index)->position();
    return points_[size_t(index)];
}

std::string WaypointPath::messageAt(int index) const {
    if (!pointMessages_.empty()) {
        return index >= 0 && size_t(index) < pointMessages_.size() ? pointMessages_[size_t(index)]
                                                                   : std::string();
    }
    return message_;
}

}  // namespace engine
