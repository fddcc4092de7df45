#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// Weapon sway: the model lags behind the turns of the look transforms and springs back.
class gunSpring : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> yrotator;
    engine::Ref<engine::Transform> xrotator;
    float rotateamount = 10;
    engine::Vec3 wantedRotation{0};
    engine::Vec3 startRotation{0};
    float speed = 1;
    float curY = 0, curX = 0;
    float yposition = 0, xposition = 0;
    float oldY = 0, oldX = 0;
    float VelocityThreshold = 0.01f;
    float PositionThreshold = 0.01f;
    float y = 0, x = 0;
    float velocityY = 0, velocityX = 0;

    static void bind(engine::ClassInfo<gunSpring>& c);

    void start() override;
    void update() override;

private:
    // One axis of the spring: the turn since last frame pushes, the position pulls back.
    void spring(float current, float& old, float& velocity, float& state, float& position,
                float dt) const;
};
