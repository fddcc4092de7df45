#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

class LevelOrganiser;

// The level organisers of one mission, stage 1 first. Scene data only.
class MissionOrganiser : public engine::Behaviour {
public:
    std::vector<engine::Ref<LevelOrganiser>> levelsArray;

    static void bind(engine::ClassInfo<MissionOrganiser>& c);
    // Stage `stage` (1-based); null outside the list or when the entry is empty.
    LevelOrganiser* levelAt(int stage) const;
};
