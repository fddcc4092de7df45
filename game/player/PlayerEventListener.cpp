/*
 * Starts the path follower on a given waypoint path and reports to the running stage when the last
 * waypoint is reached. MovePlayer stores the path, and reachedAtPoint compares the follower's
 * callbacks with it, so callbacks that come before a path is set are ignored. Placing the
 * helicopter is separate from the ride.
 */
#include "game/player/PlayerEventListener.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "game/stage/StageStatus.h"

void PlayerEventListener::bind(engine::ClassInfo<PlayerEventListener>& c) {
    c.field("path", &PlayerEventListener::path)
        .field("canMove", &PlayerEventListener::canMove)
        .field("hMove", &PlayerEventListener::hMove)
        .field("heliObject", &PlayerEventListener::heliObject)
        .method("MovePlayer", &PlayerEventListener::MovePlayer)
        .method("reachedAtPoint", &PlayerEventListener::reachedAtPoint)
        .method("PerformReachedOperation", &PlayerEventListener::PerformReachedOperation)
        .method("SetHeliPos", &PlayerEventListener::SetHeliPos);
}

void PlayerEventListener::awake() {
    // A follower already assigned is kept; otherwise the one on this object is used.
    if (!hMove) hMove = getComponent<engine::PathFollower>();
}

void PlayerEventListener::MovePlayer(engine::Ref<engine::GameObject> pathObject) {
    engine::WaypointPath* p =
        pathObject ? pathObject->getComponent<engine::WaypointPath>() : nullptr;
    if (!p) {
        engine::Log::info("PlayerEventListener :: MovePlayer : no path");
        return;
    }
    // Stored even without a follower, because reachedAtPoint needs its waypoint count.
    path = p;
    if (!hMove) return;
    hMove->setPath(p);
    hMove->setEnabled(true);
    hMove->startMove();
}

void PlayerEventListener::reachedAtPoint(int point) {
    // On a path of 5 waypoints, points 1 to 4 return here and 5 completes the ride.
    if (!path || point != path->count()) return;
    engine::Log::info("reached At last point " + std::to_string(point));
    canMove = false;
    PerformReachedOperation();
}

void PlayerEventListener::PerformReachedOperation() {
    if (StageStatus* stage = runningStage()) {
        stage->playerArrived();
    }
}

void PlayerEventListener::SetHeliPos(engine::Ref<engine::GameObject> pos) {
    if (!heliObject || !pos) return;
    engine::Transform* seat = pos->transform();
    // Copies local values, so the two world poses match only when both parents have the same
    // frame.
    heliObject->setLocalPosition(seat->localPosition());
    heliObject->setLocalEulerAngles(seat->localEulerAngles());
}
