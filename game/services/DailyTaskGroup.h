#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldIO.h"
#include "game/services/TaskModel.h"

// One task day (editor data).
struct DailyTaskGroup {
    std::vector<TaskModel> dailyTaskModelsList;
    std::string name, details;
    int id = 0;  // the day number, from 1
    int totalTasks = 0;
    int currentTaskCount = 0;  // leading completed tasks
    int rewardType = 0;        // not used
    bool isCompleted = false, isClaimed = false;

    static void fields(engine::RecordInfo<DailyTaskGroup>& r) {
        r.field("dailyTaskModelsList", &DailyTaskGroup::dailyTaskModelsList)
            .field("name", &DailyTaskGroup::name)
            .field("details", &DailyTaskGroup::details)
            .field("id", &DailyTaskGroup::id)
            .field("rewardType", &DailyTaskGroup::rewardType);
    }

    void initializeModel();
    // Advances the first task of that type; false when the day has none.
    bool updateTask(int mType);
    bool isTasksCompleted();
    bool isAllClaimed();
    TaskModel* getModelWithType(int mType);
};
