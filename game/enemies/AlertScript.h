#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

class GameSceneController;

// An invisible zone that alerts the stage's enemies the first time the player walks into it.
class AlertScript : public engine::Behaviour {
public:
    static void bind(engine::ClassInfo<AlertScript>&) {}

    void start() override;
    void onTriggerEnter(engine::Collider* other) override;
    void onDestroy() override;

private:
    GameSceneController* scene();

    engine::Ref<GameSceneController> stage_;
};
