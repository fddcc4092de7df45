#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/RefField.h"
#include "engine/tween/PathFollower.h"

// The cut-scene character: walks a path and reports the end of the cut-scene 5 s later,
// however long the path is.
class IntroCharacterMovement : public engine::Behaviour {
public:
    static constexpr float kCutSceneSeconds = 5;

    engine::Ref<engine::PathFollower> move;

    static void bind(engine::ClassInfo<IntroCharacterMovement>& c);

    // `path` is the object carrying the waypoint path.
    void MoveOnPath(engine::Ref<engine::GameObject> path);
    void endSequence();

protected:
    void awake() override;
};
