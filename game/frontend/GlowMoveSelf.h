#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenPosition.h"

// A glow that slides across a button again and again, with a pause between passes. The tween
// reports its end by sending "OnFinished" (its finishedMessage) to this object.
class GlowMoveSelf : public engine::Behaviour {
public:
    engine::Ref<engine::TweenPosition> _tweenPos;
    float delay = 1;
    engine::Vec3 startPos{0};

    static void bind(engine::ClassInfo<GlowMoveSelf>& c);

    void PlayTween();
    void OnFinished();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
};
