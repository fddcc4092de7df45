/*
 * Shows one achievement as a list row and handles its claim. setModel gives the row its model and
 * the manager that owns it, then draws it; later reads go through model(), which yields null once
 * the owner reference is empty. Drawing is left to RowReward, fed from the model's current state.
 * A claim marks the model first, then pays, redraws and announces the change.
 */
#include "game/services/AchievementModelUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "game/data/GameController.h"
#include "game/services/AchievementsManager.h"
#include "game/services/DailyRewards.h"
#include "game/services/RowReward.h"
#include "game/services/TaskPanelUI.h"

void AchievementModelUI::bind(engine::ClassInfo<AchievementModelUI>& c) {
    c.field("claimButton", &AchievementModelUI::claimButton)
        .field("claimedText", &AchievementModelUI::claimedText)
        .field("claimed", &AchievementModelUI::claimed)
        .field("heading", &AchievementModelUI::heading)
        .field("details", &AchievementModelUI::details)
        .field("stepsCount", &AchievementModelUI::stepsCount)
        .field("reward", &AchievementModelUI::reward)
        .field("progressVal", &AchievementModelUI::progressVal)
        .field("rewardImage", &AchievementModelUI::rewardImage)
        .field("rewardSprites", &AchievementModelUI::rewardSprites)
        .field("rewardDetails", &AchievementModelUI::rewardDetails)
        .method("updateUI", &AchievementModelUI::updateUI)
        .method("setRewardDetails", &AchievementModelUI::setRewardDetails)
        .method("ClaimPressed", &AchievementModelUI::ClaimPressed);
}

// The raw pointer cannot tell when its target is gone, so the owner reference stands in for it: an
// empty owner_ makes this null whatever model_ holds.
AchievementModel* AchievementModelUI::model() const {
    return owner_ ? model_ : nullptr;
}

void AchievementModelUI::setModel(AchievementModel* m) {
    model_ = m;
    // Must be set before updateUI, which reads the model through model() and would find null
    // without an owner.
    owner_ = GameController::Instance()->achievementManager;
    // A copy, so ClaimPressed pays from the row's own list; a null model empties it.
    rewardDetails = m ? m->rewardType : std::vector<int>{};
    updateUI();
}

void AchievementModelUI::updateUI() {
    AchievementModel* m = model();
    if (!m) {
        engine::Log::info("VX ::  achievementsModelUI : updateUI : Model is null : returning");
        return;
    }
    RowReward::showProgress({details, heading, stepsCount, progressVal, claimButton, claimed},
                            m->details, m->name, m->currentStep, m->totalSteps,
                            m->isAchievementCompleted(), m->getIsClaimed());
    setRewardDetails();
}

void AchievementModelUI::setRewardDetails() {
    RowReward::showReward(reward, rewardImage, rewardSprites, rewardDetails);
}

void AchievementModelUI::ClaimPressed() {
    AchievementModel* m = model();
    if (!m || !m->isCompleted || m->getIsClaimed()) return;  // the button is only offered then
    // Marked before the payout, so a second press stops at the check above and cannot pay again.
    m->setClaimed();
    if (auto* panel = engine::findObjectOfType<TaskPanelUI>()) panel->PlayRewardAnimation();
    RowReward::pay(rewardDetails);
    updateUI();
    DailyRewards::playClaimSound();
    DailyRewards::raiseUiUpdate();
}
