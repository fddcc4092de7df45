#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

// On the player's body: throws the grenade template from `origin` along the body's forward.
class GernadeThrow : public engine::Behaviour {
public:
    engine::TemplateRef Gernade;
    engine::Ref<engine::Transform> origin;

    static void bind(engine::ClassInfo<GernadeThrow>& c);

    void ThroughIt();

    static constexpr float kThrowSpeed = 15;  // m/s along the body's forward
    static constexpr float kThrowLift = 6;    // m/s upward
};
