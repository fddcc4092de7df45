/*
 * Counts matching events toward a task's target and keeps progress, completion and claim in
 * preferences, with copies in the fields. initializeModel() must load those copies before
 * updateTaskModel() adds steps to them.
 */
#include "game/services/TaskModel.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/data/GameController.h"
#include "game/services/DailyTaskManager.h"

using engine::Prefs;

std::string TaskModel::key(const char* what) const {
    // Day 2, task 5 and "progress" give Day2Task5progress.
    return "Day" + std::to_string(dayId) + "Task" + std::to_string(id) + what;
}

void TaskModel::initializeModel(int dayIdRef) {
    // The day goes in first because the three reads below build their keys from it.
    dayId = dayIdRef;
    currentStep = getProgress();
    isCompleted = isTaskCompleted();
    isClaimed = getIsClaimed();
}

void TaskModel::updateTaskModel(int reftype) {
    if (reftype != type) return;
    if (isCompleted) {
        engine::Log::info("Day" + std::to_string(dayId) + "Task" + std::to_string(id) +
                          " already Completed");
        return;
    }
    // setProgress() also raises currentStep, which the test below relies on: with a target of 3,
    // the third matching event completes the task.
    setProgress(currentStep + 1);
    engine::Log::info(" p : " + std::to_string(getProgress()));
    // At or past the target: a target lowered below stored progress still completes.
    if (currentStep >= totalSteps) markComplete();
}

int TaskModel::getProgress() const {
    return Prefs::getInt(key("progress"), 0);
}

void TaskModel::setProgress(int p) {
    currentStep = p;
    Prefs::setInt(key("progress"), p);
}

bool TaskModel::isTaskCompleted() const {
    return Prefs::getInt(key("isCompleted"), 0) != 0;
}

void TaskModel::markComplete() {
    isCompleted = true;
    Prefs::setInt(key("isCompleted"), 1);
}

bool TaskModel::getIsClaimed() const {
    return Prefs::getInt(key("isClaimed"), 0) != 0;
}

void TaskModel::setClaimed() {
    // Both marks are set before the group recounts, so this task is included.
    Prefs::setInt(key("isClaimed"), 1);
    isClaimed = true;
    if (auto* manager = GameController::Instance()->taskManager.get()) {
        if (auto* group = manager->getCurrentDayModel()) group->isAllClaimed();
    }
}
