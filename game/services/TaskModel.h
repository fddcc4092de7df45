#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldIO.h"

// One daily task: editor data plus its progress, kept under "Day<day>Task<id>..." keys.
struct TaskModel {
    std::string name, details;
    int dayId = 0;  // set from its group when loaded
    int id = 0;     // unique within its day
    int type = 0;   // the event kind that advances it
    int totalSteps = 0, currentStep = 0;
    std::vector<int> rewardType;  // [0] cash, [1] gold coins
    bool isCompleted = false, isClaimed = false;

    static void fields(engine::RecordInfo<TaskModel>& r) {
        r.field("name", &TaskModel::name)
            .field("details", &TaskModel::details)
            .field("dayId", &TaskModel::dayId)
            .field("id", &TaskModel::id)
            .field("type", &TaskModel::type)
            .field("totalSteps", &TaskModel::totalSteps)
            .field("currentStep", &TaskModel::currentStep)
            .field("rewardType", &TaskModel::rewardType);
    }

    void initializeModel(int dayIdRef);
    void updateTaskModel(int reftype);
    int getProgress() const;
    void setProgress(int p);
    bool isTaskCompleted() const;
    void markComplete();
    bool getIsClaimed() const;
    // Also recounts the current day's claimed tasks.
    void setClaimed();

    std::string key(const char* what) const;
};
