/*
 * Turns the current day's task group into a list of rows and keeps their captions fresh.
 * takeCurrentDay fills taskModels, buildRows makes the rows and hands each its model, and
 * refreshAll redraws them, so they must run in that order. The models stay owned by the task
 * manager; this class holds plain pointers into its group.
 */
#include "game/services/DailyTaskUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "game/data/GameController.h"
#include "game/services/DailyListRows.h"
#include "game/services/DailyTaskManager.h"

void DailyTaskUIController::bind(engine::ClassInfo<DailyTaskUIController>& c) {
    c.field("taskModelsUIList", &DailyTaskUIController::taskModelsUIList)
        .field("dayCount", &DailyTaskUIController::dayCount)
        .field("rowTemplate", &DailyTaskUIController::rowTemplate)
        .field("scroller", &DailyTaskUIController::scroller)
        .field("rowGap", &DailyTaskUIController::rowGap)
        .method("refreshAll", &DailyTaskUIController::refreshAll);
}

void DailyTaskUIController::awake() {
    takeCurrentDay();
}

void DailyTaskUIController::start() {
    takeCurrentDay();  // again: the manager's list is what counts when the rows are made
    buildRows();
    isInitialised = true;
    refreshAll();
}

// The first enabling comes before start has built any rows, so it does nothing. Later ones rebuild
// the rows only when checkForDay reports a new day; otherwise the existing rows are just redrawn.
void DailyTaskUIController::onEnable() {
    if (!isInitialised) return;
    auto* manager = GameController::Instance()->taskManager.get();
    if (manager && manager->checkForDay()) {
        takeCurrentDay();
        buildRows();
    }
    refreshAll();
}

// Without a manager or a current group the list ends up empty and the day caption keeps its last
// text.
void DailyTaskUIController::takeCurrentDay() {
    taskModels.clear();
    auto* manager = GameController::Instance()->taskManager.get();
    DailyTaskGroup* group = manager ? manager->getCurrentDayModel() : nullptr;
    if (!group) return;
    // These addresses point into the group's own list, so they must be taken again after anything
    // that makes that list move its elements.
    for (auto& task : group->dailyTaskModelsList) taskModels.push_back(&task);
    if (dayCount) dayCount->setLocalized("DAY {0}", {std::to_string(manager->currentDayId)});
}

// Without a row template nothing is generated, and the rows already under the scroller are used.
void DailyTaskUIController::buildRows() {
    taskModelsUIList.clear();
    if (!scroller) return;
    if (rowTemplate)
        DailyListRows::build(scroller.get(), rowTemplate, int(taskModels.size()), rowGap);
    for (TaskModelUI* row : scroller->getComponentsInChildren<TaskModelUI>(false)) {
        taskModelsUIList.emplace_back(row);
    }
    engine::Log::info(" vx : TaskModel UI Array initiated " +
                      std::to_string(taskModelsUIList.size()));
    // Pairs rows and tasks by position and stops at the shorter list: with 4 rows and 3 tasks, the
    // last row is given no model here.
    for (size_t i = 0; i < taskModelsUIList.size() && i < taskModels.size(); ++i) {
        taskModelsUIList[i]->setModel(taskModels[i]);
    }
}

void DailyTaskUIController::refreshAll() {
    for (auto& row : taskModelsUIList) {
        if (row) row->updateUI();
    }
}
