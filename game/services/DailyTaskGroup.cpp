/*
 * Tracks one day's tasks, recomputing the completed and claimed states from the task list after
 * loading and after each update.
 */
#include "game/services/DailyTaskGroup.h"

#include "engine/core/Log.h"

void DailyTaskGroup::initializeModel() {
    // Set before the two checks below, since both compare their counts with it.
    totalTasks = int(dailyTaskModelsList.size());
    for (auto& task : dailyTaskModelsList) task.initializeModel(id);
    isTasksCompleted();
    isAllClaimed();
}

bool DailyTaskGroup::updateTask(int mType) {
    TaskModel* task = getModelWithType(mType);
    if (!task) {
        engine::Log::info("VX :: update model type not exist");
    } else {
        task->updateTaskModel(mType);
    }
    isTasksCompleted();
    isAllClaimed();
    return task != nullptr;
}

bool DailyTaskGroup::isTasksCompleted() {
    // Counting stops at the first unfinished task, so done, open, done gives 1. An empty list
    // counts as completed, because 0 <= 0.
    int count = 0;
    for (const auto& task : dailyTaskModelsList) {
        if (!task.isCompleted) break;
        ++count;
    }
    currentTaskCount = count;
    isCompleted = totalTasks <= currentTaskCount;
    return isCompleted;
}

bool DailyTaskGroup::isAllClaimed() {
    int count = 0;
    for (const auto& task : dailyTaskModelsList) {
        if (!task.getIsClaimed()) break;
        ++count;
    }
    isClaimed = totalTasks <= count;
    engine::Log::info("claim count" + std::to_string(count) +
                      "  status :" + (isClaimed ? "True" : "False"));
    return isClaimed;
}

// With duplicate types the first match wins. The pointer refers into the vector, so it must not be
// kept across changes to the list.
TaskModel* DailyTaskGroup::getModelWithType(int mType) {
    for (auto& task : dailyTaskModelsList) {
        if (task.type == mType) return &task;
    }
    return nullptr;
}
