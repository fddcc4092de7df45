/*
 * Registers the daily bonus, daily login, daily task and achievement behaviours with the engine in
 * a single function. Classes such as DailyTaskManager describe their fields and methods in a
 * static bind, and the engine is then given names as strings, as when awake asks for
 * "checkForTime" to be repeated.
 */
#include "engine/core/ClassInfo.h"
#include "game/services/AchievementModelUI.h"
#include "game/services/AchievementsManager.h"
#include "game/services/AchievementsUIController.h"
#include "game/services/AchievmentsHandlerAnimation.h"
#include "game/services/DailyBonusController.h"
#include "game/services/DailyBonusManager.h"
#include "game/services/DailyBonusRewardItemUI.h"
#include "game/services/DailyBonusUIController.h"
#include "game/services/DailyLoginManager.h"
#include "game/services/DailyLoginUIController.h"
#include "game/services/DailyTaskManager.h"
#include "game/services/DailyTaskUIController.h"
#include "game/services/ServiceTypes.h"
#include "game/services/TaskModelUI.h"
#include "game/services/TaskPanelUI.h"

// The list is written by hand and nothing here discovers types, so a behaviour added to this group
// needs its own line as well as its bind.
void registerDailyTypes() {
    engine::registerClass<DailyBonusManager>();
    engine::registerClass<DailyBonusRewardItemUI>();
    engine::registerClass<DailyBonusUIController>();
    engine::registerClass<DailyBonusController>();
    engine::registerClass<DailyLoginManager>();
    engine::registerClass<DailyLoginUIController>();
    engine::registerClass<DailyTaskManager>();
    engine::registerClass<TaskModelUI>();
    engine::registerClass<DailyTaskUIController>();
    engine::registerClass<TaskPanelUI>();
    engine::registerClass<AchievementsManager>();
    engine::registerClass<AchievementModelUI>();
    engine::registerClass<AchievementsUIController>();
    engine::registerClass<AchievmentsHandlerAnimation>();
}
