#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

// A random splash over the screen on a hit, at most every 2.5 s: fades in, holds, fades out.
class PlayerDamageEffect : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::CanvasGroup>> cg;
    int id = 0;
    float lastShown = 0;

    static void bind(engine::ClassInfo<PlayerDamageEffect>& c);

    void Showeffect();

public:
    // Engine entry points.
    void start() override;

private:
    engine::Routine fade(engine::Ref<engine::CanvasGroup> group);
};
