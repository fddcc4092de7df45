#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldIO.h"
#include "game/data/StageRecord.h"

// One mission of the stage list: its stages, stage 1 first.
struct MissionsFromInspector {
    // Descriptive only.
    std::string missionNumber;
    std::string missionBriefings;
    int missionBonusPoints = 0;
    std::vector<LevelFromInspector> levels;

    // Stage lvlId (1-based); null outside 1..count.
    LevelFromInspector* GetLevelFromInspector(int lvlId);

    static void fields(engine::RecordInfo<MissionsFromInspector>& r) {
        r.field("missionNumber", &MissionsFromInspector::missionNumber)
            .field("missionBriefings", &MissionsFromInspector::missionBriefings)
            .field("missionBonusPoints", &MissionsFromInspector::missionBonusPoints)
            .field("levels", &MissionsFromInspector::levels);
    }
};
