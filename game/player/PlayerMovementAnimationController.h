#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/tween/PathFollower.h"

enum class PlayerType { FPS = 0, thirdPS = 1, vehicle = 2 };

// Starts, pauses and stops the path ride of a controller that does not walk freely.
class PlayerMovementAnimationController : public engine::Behaviour {
public:
    PlayerType playerType = PlayerType::FPS;
    engine::Ref<engine::PathFollower> hMove;

    static void bind(engine::ClassInfo<PlayerMovementAnimationController>& c);

    // `pathObject` carries the WaypointPath.
    void setPath(engine::Ref<engine::GameObject> pathObject);
    void StartPathMove();
    void PausePathMove();
    void StopPathMove();

    // Lifecycle.
    void awake() override;
};
