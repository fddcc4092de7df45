#pragma once
#include <string>

#include "engine/core/FieldIO.h"

// A task record left from the starting kit; nothing completes it.
struct UnlockedLevelCompleteTask {
    int taskId = 0;
    std::string taskDescription;

    void SetCompletionStatus() {}

    static void fields(engine::RecordInfo<UnlockedLevelCompleteTask>& r) {
        r.field("taskId", &UnlockedLevelCompleteTask::taskId)
            .field("taskDescription", &UnlockedLevelCompleteTask::taskDescription);
    }
};
