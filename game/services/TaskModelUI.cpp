/*
 * Draws one task and lets the player claim its reward. setModel() stores the task pointer with a
 * reference to the manager that owns it and copies the reward list; updateUI() and ClaimPressed()
 * then reach the task through model(), so they leave it alone once the manager is gone.
 */
#include "game/services/TaskModelUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "engine/ui/Button.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/services/DailyRewards.h"
#include "game/services/DailyTaskManager.h"
#include "game/services/RowReward.h"
#include "game/services/TaskPanelUI.h"

void TaskModelUI::bind(engine::ClassInfo<TaskModelUI>& c) {
    c.field("claimButton", &TaskModelUI::claimButton)
        .field("claimed", &TaskModelUI::claimed)
        .field("heading", &TaskModelUI::heading)
        .field("details", &TaskModelUI::details)
        .field("stepsCount", &TaskModelUI::stepsCount)
        .field("reward", &TaskModelUI::reward)
        .field("rewardDetails", &TaskModelUI::rewardDetails)
        .field("rewardSprites", &TaskModelUI::rewardSprites)
        .field("progressVal", &TaskModelUI::progressVal)
        .field("rewardImage", &TaskModelUI::rewardImage)
        .method("updateUI", &TaskModelUI::updateUI)
        .method("setRewardDetails", &TaskModelUI::setRewardDetails)
        .method("ClaimPressed", &TaskModelUI::ClaimPressed);
}

TaskModel* TaskModelUI::model() const {
    // The raw pointer cannot tell that its list was destroyed, so the owner reference is tested
    // first.
    return owner_ ? model_ : nullptr;
}

void TaskModelUI::setModel(TaskModel* m) {
    model_ = m;
    owner_ = GameController::Instance()->taskManager;
    // This copy is what gets shown and paid later; a null task clears it, though updateUI() then
    // returns before touching the widgets.
    rewardDetails = m ? m->rewardType : std::vector<int>{};
    engine::Log::info(" reward" + std::to_string(rewardDetails.size()));
    updateUI();
}

void TaskModelUI::updateUI() {
    TaskModel* m = model();
    if (!m) {
        engine::Log::info("VX ::  TasksModelUI : updateUI : Model is null : returning");
        return;
    }
    // The details come before the heading in both the widgets and the values.
    RowReward::showProgress({details, heading, stepsCount, progressVal, claimButton, claimed},
                            m->details, m->name, m->currentStep, m->totalSteps, m->isCompleted,
                            m->getIsClaimed());
    setRewardDetails();
}

void TaskModelUI::setRewardDetails() {
    RowReward::showReward(reward, rewardImage, rewardSprites, rewardDetails);
}

void TaskModelUI::ClaimPressed() {
    TaskModel* m = model();
    if (!m || !m->isCompleted || m->getIsClaimed()) return;  // the button is only offered then
    // The claim is stored before the reward is paid, so a second press stops at the test above and
    // cannot pay twice.
    m->setClaimed();
    RowReward::pay(rewardDetails);
    updateUI();
    if (auto* panel = engine::findObjectOfType<TaskPanelUI>()) panel->PlayRewardAnimation();
    DailyRewards::raiseUiUpdate();
    DailyRewards::playClaimSound();
}
