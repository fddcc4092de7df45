#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

// A pooled tracer: flies forward (or toward finalPos when set) for 3 s, then goes back to its
// pool. It never touches the player.
class Bullet_FPsTps : public engine::Behaviour {
public:
    float startTime = 0;
    float speed = 0.8f;
    float lifeTime = 3;
    engine::TemplateRef Effect;
    engine::Vec3 finalPos{0};

    static void bind(engine::ClassInfo<Bullet_FPsTps>& c);
    void update() override;

    void setFinalPosition() {}

    static constexpr float kFlight = 3;  // seconds before it goes back to its pool

protected:
    void awake() override;
    void onEnable() override;
};
