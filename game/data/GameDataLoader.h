#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "game/data/MissionRecord.h"

// The stage list set by the level designers (titles, briefings, rewards, objectives), on a
// long-lived object.
class VxGameDataLoaderInspector : public engine::Behaviour {
public:
    static inline bool isCreated = false;
    std::vector<MissionsFromInspector> mission;  // mission 1 first

    static void bind(engine::ClassInfo<VxGameDataLoaderInspector>& c);
    void awake() override;

    // Mission mId (1-based); null outside 1..count.
    MissionsFromInspector* GetMissionWithIndex(int mId);
};
