#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/tween/PathFollower.h"
#include "engine/tween/WaypointPath.h"

// Rides a waypoint path with the object's path follower and tells the stage when the last
// waypoint is reached; also seats a helicopter body.
class PlayerEventListener : public engine::Behaviour {
public:
    engine::Ref<engine::WaypointPath> path;
    bool canMove = false;
    engine::Ref<engine::PathFollower> hMove;
    engine::Ref<engine::Transform> heliObject;

    static void bind(engine::ClassInfo<PlayerEventListener>& c);

    // `pathObject` carries the WaypointPath.
    void MovePlayer(engine::Ref<engine::GameObject> pathObject);
    // The follower's waypoint callback (1-based; the last reports the waypoint count).
    void reachedAtPoint(int point);
    void PerformReachedOperation();
    void SetHeliPos(engine::Ref<engine::GameObject> pos);

    // Lifecycle.
    void awake() override;
};
