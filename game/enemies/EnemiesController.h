#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

// Switches on a fixed group of the enemies placed in a scene.
class EnemiesController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> enemies;
    int value = 0;  // 1: entries 0 and 1; 0: entries 0 to 4; anything else: none

    static void bind(engine::ClassInfo<EnemiesController>& c);

    void start() override;
};
