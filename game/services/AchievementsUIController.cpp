/*
 * Fills the achievements tab by pairing rows with the manager's models by position. The rows are
 * made once in start, from the template or from those already under the scroller, and each gets
 * its model there. After that, every enabling of the tab only redraws the existing rows.
 */
#include "game/services/AchievementsUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "game/data/GameController.h"
#include "game/services/AchievementsManager.h"
#include "game/services/DailyListRows.h"

namespace {

// Collects addresses inside the manager's vector, not copies, so rows show live progress. Without
// a manager the result is empty.
std::vector<AchievementModel*> managerModels() {
    std::vector<AchievementModel*> out;
    if (auto* manager = GameController::Instance()->achievementManager.get()) {
        for (auto& model : manager->achievementModels) out.push_back(&model);
    }
    return out;
}

}  // namespace

void AchievementsUIController::bind(engine::ClassInfo<AchievementsUIController>& c) {
    c.field("achievementModelsUIList", &AchievementsUIController::achievementModelsUIList)
        .field("rowTemplate", &AchievementsUIController::rowTemplate)
        .field("scroller", &AchievementsUIController::scroller)
        .field("rowGap", &AchievementsUIController::rowGap)
        .method("refreshAll", &AchievementsUIController::refreshAll);
}

void AchievementsUIController::awake() {
    achievementModels = managerModels();
}

void AchievementsUIController::start() {
    achievementModels = managerModels();  // the manager's list as it is when the rows are made
    achievementModelsUIList.clear();
    if (scroller) {
        // Without a template, no rows are built and those already placed under the scroller are
        // used.
        if (rowTemplate) {
            DailyListRows::build(scroller.get(), rowTemplate, int(achievementModels.size()),
                                 rowGap);
        }
        for (AchievementModelUI* row :
             scroller->getComponentsInChildren<AchievementModelUI>(false)) {
            achievementModelsUIList.emplace_back(row);
        }
    }
    engine::Log::info(" vx : Achievements UI Array initiated " +
                      std::to_string(achievementModelsUIList.size()));
    // Stops at the shorter list. With 5 rows and 3 models, rows 0 to 2 get a model and the other
    // two are left as they were.
    for (size_t i = 0; i < achievementModelsUIList.size() && i < achievementModels.size(); ++i) {
        achievementModelsUIList[i]->setModel(achievementModels[i]);
    }
    isInitialised = true;
    refreshAll();
}

void AchievementsUIController::onEnable() {
    // The flag is false until start has made the rows, so an earlier enabling does nothing and
    // start does the first refresh itself.
    if (isInitialised) refreshAll();
}

void AchievementsUIController::refreshAll() {
    for (auto& row : achievementModelsUIList) {
        if (row) row->updateUI();
    }
}
