#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"

// A badge that pops in each time it is shown, and optionally hides itself a second later.
class EnemyBadgeScaler : public engine::Behaviour {
public:
    engine::Ref<engine::TweenScale> scale;   // found on the same object when not set
    engine::Ref<engine::TweenPosition> pos;  // optional
    bool shouldDisable = false;

    static void bind(engine::ClassInfo<EnemyBadgeScaler>& c);
    void makeSelfDisable();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
};
