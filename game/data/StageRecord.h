#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldIO.h"
#include "game/data/LevelCompleteTask.h"

// One stage of the stage list as the level designers set it.
struct LevelFromInspector {
    std::string lvlNumber;       // title on the stage-details panel
    std::string lvlBriefings;    // briefing text
    std::vector<int> bonusList;  // reward: [0] cash, [1] gold coins, [2] experience
    // Carried by the data; play takes these from the stage's level organiser.
    int lvlMode = 0;
    float lvlTime = 0;
    float saveMeTime = 0;
    int saveMeCost = 0;
    std::vector<std::string> lvlFailedStrings;
    std::vector<LevelCompleteTask> missionCompleteTasks;  // objectives in display order

    static void fields(engine::RecordInfo<LevelFromInspector>& r) {
        r.field("lvlNumber", &LevelFromInspector::lvlNumber)
            .field("lvlBriefings", &LevelFromInspector::lvlBriefings)
            .field("bonusList", &LevelFromInspector::bonusList)
            .field("lvlMode", &LevelFromInspector::lvlMode)
            .field("lvlTime", &LevelFromInspector::lvlTime)
            .field("saveMeTime", &LevelFromInspector::saveMeTime)
            .field("saveMeCost", &LevelFromInspector::saveMeCost)
            .field("lvlFailedStrings", &LevelFromInspector::lvlFailedStrings)
            .field("missionCompleteTasks", &LevelFromInspector::missionCompleteTasks);
    }
};
