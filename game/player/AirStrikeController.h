#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// The stage's air strike: spends one from the wallet, at most once per 2 s, and shows the
// scene's strike object.
class AirStrikeController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> blast;
    std::vector<engine::Ref<engine::Transform>> targets;
    float airstrikeTime = 0;

    static void bind(engine::ClassInfo<AirStrikeController>& c);

    void ShowAirstrike();
    void EffectEnemies();

public:
    // Engine entry points.
    void awake() override;
    void start() override;

private:
    engine::Routine killEnemies();
};
