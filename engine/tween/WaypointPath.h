#pragma once
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"

namespace engine {

// A waypoint path: the object's children in order (their live world positions), or, when it
// has none, a list of world positions. At each point a follower sends a message by name with
// the point's 1-based number: `message` ("reachedAtPoint") everywhere, unless `pointMessages`
// names one per point ("" for none at that point).
class WaypointPath : public Component {
public:
    static void bind(ClassInfo<WaypointPath>& c);

    int count() const;
    Vec3 point(int index) const;
    // The message sent on reaching point `index` (0-based); empty for none.
    std::string messageAt(int index) const;

    void setPoints(std::vector<Vec3> points) { points_ = std::move(points); }
    const std::string& message() const { return message_; }
    void setMessage(std::string m) { message_ = std::move(m); }
    void setPointMessages(std::vector<std::string> m) { pointMessages_ = std::move(m); }

private:
    std::vector<Vec3> points_;
    std::string message_ = "reachedAtPoint";
    std::vector<std::string> pointMessages_;
};

}  // namespace engine
