/*
 * Leads the player through the task days one at a time. The day moves on once all its tasks are
 * claimed and a whole day has passed since the stored start time; that check runs at start-up and
 * after updateTask. Two times are kept apart: the one in the prefs measures the wait between days,
 * while startedTime measures the minutes played since this manager woke. A repeating timer turns
 * those minutes into task progress.
 */
#include "game/services/DailyTaskManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/data/Constants.h"
#include "game/data/GameController.h"
#include "game/data/ManagerLifetime.h"
#include "game/services/DailyClock.h"
#include "game/services/DailyRewards.h"
#include "game/services/StoredTime.h"

using engine::Prefs;

namespace {

constexpr const char* kDay = "DailyTaskDay";
constexpr const char* kStartedTime = "DailyTaskStartedTime";

void remind() {
    DailyRewards::notify(Constants::DAILYTASK_NOTIFICATION_ID, 86'400, "Daily Task",
                         "Complete the tasks to get free gifts");
}

}  // namespace

// The bound name "updateTask" leads to updateCurrentDayTask, so a call by that name advances a
// task without trying to move to the next day.
void DailyTaskManager::bind(engine::ClassInfo<DailyTaskManager>& c) {
    c.field("dailyTaskGroupList", &DailyTaskManager::dailyTaskGroupList)
        .field("currentDayId", &DailyTaskManager::currentDayId)
        .method("updateTask", &DailyTaskManager::updateCurrentDayTask)
        .method("checkForDay", &DailyTaskManager::checkForDay)
        .method("checkForTime", &DailyTaskManager::checkForTime);
}

void DailyTaskManager::awake() {
    if (!ManagerLifetime::keepFirst(isCreated, this)) return;
    GameController::Instance()->taskManager = this;
    // Loaded before the day check: it counts claimed tasks by their stored keys.
    for (auto& group : dailyTaskGroupList) group.initializeModel();
    checkForDay();
    startedTime = DailyClock::now();
    // The method is given by name, so the string has to match the one registered in bind.
    invokeRepeating("checkForTime", 10, 20);
}

DailyTaskGroup* DailyTaskManager::getModelWithId(int mId) {
    for (auto& group : dailyTaskGroupList) {
        if (group.id == mId) return &group;
    }
    return nullptr;
}

DailyTaskGroup* DailyTaskManager::getCurrentDayModel() {
    return getModelWithId(currentDayId);
}

void DailyTaskManager::clampDay() {
    // A stored day past a shortened list keeps the last day current.
    int count = int(dailyTaskGroupList.size());
    // With 5 groups a stored 8 becomes 5 and a 0 becomes 1. The empty list is left out because
    // std::clamp needs its low bound not to exceed the high one. Days are looked up by id, so the
    // groups should be numbered from 1 without gaps.
    if (count > 0) currentDayId = std::clamp(currentDayId, 1, count);
}

bool DailyTaskManager::checkForDay() {
    currentDayId = Prefs::getInt(kDay, 1);
    clampDay();
    // Written once on the first run, so that tryNextDay has a start time to measure from.
    if (!Prefs::hasKey(kStartedTime)) {
        StoredTime::writeNow(kStartedTime);
        remind();
    }
    DailyTaskGroup* group = getCurrentDayModel();
    // The time is looked at only when the day is fully claimed, and the result is true only if the
    // day moved on.
    return group && group->isAllClaimed() && tryNextDay();
}

bool DailyTaskManager::tryNextDay() {
    // The last day has no successor and stays current.
    if (currentDayId >= int(dailyTaskGroupList.size())) return false;
    currentDate = DailyClock::now();
    std::int64_t stored = StoredTime::read(kStartedTime);
    difference = currentDate - stored;
    engine::Log::info("oldDate: " + StoredTime::format(stored));
    engine::Log::info("Difference: " + std::to_string(StoredTime::secondsPart(difference)));
    // 23 hours are not enough and 25 are. A longer absence still moves one day only, since the
    // start time is then reset to now.
    if (StoredTime::wholeDays(difference) < 1) return false;
    ++currentDayId;
    StoredTime::writeNow(kStartedTime);
    Prefs::setInt(kDay, currentDayId);
    remind();
    return true;
}

void DailyTaskManager::updateTask(int mtype) {
    DailyTaskGroup* group = getCurrentDayModel();
    if (!group) return;
    group->updateTask(mtype);
    // The current day can change here, so a group pointer fetched earlier may no longer be the
    // current one.
    if (group->isAllClaimed()) tryNextDay();
}

void DailyTaskManager::updateCurrentDayTask(int mtype) {
    if (DailyTaskGroup* group = getCurrentDayModel()) group->updateTask(mtype);
}

void DailyTaskManager::checkForTime() {
    std::int64_t span = DailyClock::now() - startedTime;
    engine::Log::info("oldDate: " + StoredTime::format(startedTime));
    engine::Log::info("Difference: " + std::to_string(StoredTime::totalSeconds(span)));
    double minutes = StoredTime::totalMinutes(span);
    // At 12 minutes only type 1 is advanced, at 25 both are, and this repeats on each later check.
    // The first call may move the day on, in which case type 8 goes to the new day.
    if (minutes >= 10) updateTask(1);
    if (minutes >= 20) updateTask(8);
}
